/*
 * Answers typed settings queries from an INI document held in memory. Loading parses a file's text
 * into that document, and saving renders it back and replaces the file. Lookups and edits go
 * straight to the document; the typed getters and setters are thin layers over Find and SetValue
 * that turn numbers into decimal text and back.
 */
#include "backends/posix/ini_profile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "backends/posix/file_replacement.h"
#include "backends/posix/regular_file_reading.h"

namespace mirabo {
namespace {

// A whole decimal number as a registry DWORD would hold it: values up to
// 4294967295 wrap into the signed range.
bool ParseDword(const std::string& text, int& value) {
  if (text.empty()) return false;
  // strtoll reports overflow through errno and never clears it, so a stale value here would reject
  // a good number.
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || end == text.c_str()) return false;
  // -1 and 4294967295 both pass and both become -1 in the casts below; 4294967296 is refused.
  if (parsed < INT32_MIN || parsed > int64_t{UINT32_MAX}) return false;
  value = static_cast<int32_t>(static_cast<uint32_t>(parsed));
  return true;
}

}  // namespace

IniProfile IniProfile::FromText(const std::string& text) {
  IniProfile profile;
  profile.m_document = IniDocument::Parse(text);
  return profile;
}

bool IniProfile::Load(const std::string& path, IniProfile& profile, std::string* reason) {
  // Cleared first, so that a missing or refused file leaves no settings from an earlier load.
  profile = IniProfile();
  std::string text;
  switch (ReadRegularFile(path, text, reason)) {
    case FileReadResult::kMissing: return true;
    case FileReadResult::kRefused: return false;
    case FileReadResult::kRead: break;
  }
  profile = FromText(text);
  return true;
}

std::string IniProfile::ToText() const { return m_document.Text(); }

bool IniProfile::Save(const std::string& path, std::string* reason) const {
  return ReplaceFileContents(path, ToText(), reason);
}

const std::string* IniProfile::Find(const std::string& section, const std::string& name) const {
  return m_document.Find(section, name);
}

bool IniProfile::SetValue(const std::string& section, const std::string& name, const std::string& value) {
  return m_document.Set(section, name, value);
}

void IniProfile::Remove(const std::string& section, const std::string& name) { m_document.Remove(section, name); }

int IniProfile::GetProfileInt(const std::string& section, const std::string& name, int defaultValue) {
  const std::string* text = Find(section, name);
  int value = defaultValue;
  // A value that is present but empty fails the parse and gives the default, whereas
  // GetProfileString returns the empty text.
  if (text == nullptr || !ParseDword(*text, value)) return defaultValue;
  return value;
}

std::string IniProfile::GetProfileString(const std::string& section, const std::string& name,
                                         const std::string& defaultValue) {
  const std::string* text = Find(section, name);
  return text != nullptr ? *text : defaultValue;
}

bool IniProfile::WriteProfileInt(const std::string& section, const std::string& name, int value) {
  return SetValue(section, name, std::to_string(value));
}

bool IniProfile::WriteProfileString(const std::string& section, const std::string& name, const std::string& value) {
  return SetValue(section, name, value);
}

}  // namespace mirabo
