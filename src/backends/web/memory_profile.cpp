/*
 * Keeps every setting as text in one map keyed by section and name. Integers are written as
 * decimal text and parsed on reading, so either getter can read what either writer stored.
 */
#include "backends/web/memory_profile.h"

#include <charconv>

namespace mirabo {

int MemoryProfile::GetProfileInt(const std::string& section, const std::string& name, int defaultValue) {
  const auto found = m_values.find({section, name});
  if (found == m_values.end()) return defaultValue;
  const std::string& text = found->second;
  int value = 0;
  // A minus sign is accepted, a leading space or plus is not, and a number too large for int sets
  // `error`. "12px" parses as 12 without an error but stops at the p, which is why `end` is
  // compared too.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only a whole number is one; anything else reads as missing.
  return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

std::string MemoryProfile::GetProfileString(const std::string& section, const std::string& name,
                                            const std::string& defaultValue) {
  const auto found = m_values.find({section, name});
  return found == m_values.end() ? defaultValue : found->second;
}

bool MemoryProfile::WriteProfileInt(const std::string& section, const std::string& name, int value) {
  return WriteProfileString(section, name, std::to_string(value));
}

bool MemoryProfile::WriteProfileString(const std::string& section, const std::string& name,
                                       const std::string& value) {
  m_values[{section, name}] = value;
  return true;
}

}  // namespace mirabo
