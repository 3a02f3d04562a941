#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/profile.h"

namespace mirabo {

// Settings in an INI file laid out like the registry branch: [Config] and
// [Display File List] sections of Name=Value lines. As in the registry,
// section and value names match without regard to case; `File01=` is a value
// that is present and empty, and blanks around a value are dropped.
class IniProfile : public Profile {
 public:
  IniProfile() = default;

  // Parses INI text (UTF-8, an optional byte order mark).
  static IniProfile FromText(const std::string& text);
  // Reads a file; false when it exists but cannot be read. A missing file
  // gives an empty profile (every value takes its default).
  static bool Load(const std::string& path, IniProfile& profile);
  // The sections and values as INI text.
  std::string ToText() const;
  // Writes the file whole or not at all (a temporary file, then a rename),
  // creating its folder; false when it cannot be written.
  bool Save(const std::string& path) const;

  int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) override;
  std::string GetProfileString(const std::string& section, const std::string& name,
                               const std::string& defaultValue) override;
  // Change the text in memory (never failing); Save puts it on disk.
  bool WriteProfileInt(const std::string& section, const std::string& name, int value) override;
  bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) override;

  // The stored text of a value, or null when the value is missing.
  const std::string* Find(const std::string& section, const std::string& name) const;
  // Sets a value, adding its section and name where they are missing.
  void SetValue(const std::string& section, const std::string& name, const std::string& value);

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
  };
  std::vector<Section> m_sections;
};

}  // namespace mirabo
