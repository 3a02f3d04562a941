#include "backends/posix/ini_profile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ascii_case.h"

namespace mirabo {
namespace {

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// A whole decimal number as a registry DWORD would hold it: values up to
// 4294967295 wrap into the signed range.
bool ParseDword(const std::string& text, int& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || end == text.c_str()) return false;
  if (parsed < INT32_MIN || parsed > int64_t{UINT32_MAX}) return false;
  value = static_cast<int32_t>(static_cast<uint32_t>(parsed));
  return true;
}

}  // namespace

IniProfile IniProfile::FromText(const std::string& text) {
  IniProfile profile;
  std::istringstream lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
  Section* current = nullptr;
  std::string line;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      profile.m_sections.push_back({Trim(line.substr(1, line.size() - 2)), {}});
      current = &profile.m_sections.back();
      continue;
    }
    const size_t equals = line.find('=');
    if (current == nullptr || equals == std::string::npos) continue;
    current->values.emplace_back(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
  }
  return profile;
}

bool IniProfile::Load(const std::string& path, IniProfile& profile) {
  profile = IniProfile();
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) return true;
  // A directory opens like a file here and then reads as empty.
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return false;
  profile = FromText(text.str());
  return true;
}

std::string IniProfile::ToText() const {
  std::string text;
  for (const Section& section : m_sections) {
    if (!text.empty()) text += "\n";
    text += "[" + section.name + "]\n";
    for (const auto& [name, value] : section.values) text += name + "=" + value + "\n";
  }
  return text;
}

bool IniProfile::Save(const std::string& path) const {
  const std::filesystem::path target(path);
  std::error_code error;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  const std::filesystem::path temporary = target.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ToText();
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  // A rename replaces the old file in one step: a crash leaves the old
  // settings or the new ones, never half of either.
  std::filesystem::rename(temporary, target, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

const std::string* IniProfile::Find(const std::string& section, const std::string& name) const {
  // The first occurrence wins, as with the system's own INI reader.
  for (const Section& s : m_sections) {
    if (!EqualsIgnoringCase(s.name, section)) continue;
    for (const auto& [valueName, value] : s.values) {
      if (EqualsIgnoringCase(valueName, name)) return &value;
    }
  }
  return nullptr;
}

void IniProfile::SetValue(const std::string& section, const std::string& name, const std::string& value) {
  if (std::string* existing = const_cast<std::string*>(Find(section, name))) {
    *existing = value;
    return;
  }
  for (Section& s : m_sections) {
    if (EqualsIgnoringCase(s.name, section)) {
      s.values.emplace_back(name, value);
      return;
    }
  }
  m_sections.push_back({section, {{name, value}}});
}

int IniProfile::GetProfileInt(const std::string& section, const std::string& name, int defaultValue) {
  const std::string* text = Find(section, name);
  int value = defaultValue;
  if (text == nullptr || !ParseDword(*text, value)) return defaultValue;
  return value;
}

std::string IniProfile::GetProfileString(const std::string& section, const std::string& name,
                                         const std::string& defaultValue) {
  const std::string* text = Find(section, name);
  return text != nullptr ? *text : defaultValue;
}

bool IniProfile::WriteProfileInt(const std::string& section, const std::string& name, int value) {
  SetValue(section, name, std::to_string(value));
  return true;
}

bool IniProfile::WriteProfileString(const std::string& section, const std::string& name, const std::string& value) {
  SetValue(section, name, value);
  return true;
}

}  // namespace mirabo
