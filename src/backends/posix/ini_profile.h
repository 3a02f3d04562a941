// Posix backend: what the Linux programs need with or without a display: the settings file, files
// from disk and the designs that come with the program.
//
// Implements:
// - profile (IniProfile, here): the settings file (settings_location.h), edited line by line
//   (ini_document.h) and saved whole or not at all (file_replacement.h)
// - files (std_file_opener.h): open(2), read only; "~/" is the home folder (home_path.h); a folder of
//   designs gives its .vxf files in name order (design_folder.h)
// - the default design list (bundled_designs.h): the designs installed with the program, or the source tree's
// - besides the interfaces: termination signals as a descriptor to poll (termination_signals.h), names
//   made safe for a message (printable_name.h), a file rewritten in place (in_place_file_writing.h)
//
// Does not implement / does differently from the registry and Windows' files:
// - numbers are decimal text, read as a DWORD (up to 4294967295, wrapping to negative); a value that is
//   not a whole number gives the default
// - blanks around a value are dropped; a name or value with a line break or NUL cannot be written
// - writing changes the text in memory; only Save puts it on disk
// - a design is read without keeping others from writing it; a FIFO, device or socket reads as empty
// - no windows, screen or message boxes: the x11 and headless backends have them

#pragma once

#include <string>

#include "backends/posix/ini_document.h"
#include "platform/profile.h"

namespace mirabo {

// Settings in an INI file laid out like the registry branch: [Config] and
// [Display File List] sections of Name=Value lines. As in the registry,
// section and value names match without regard to case, and `File01=` is a
// value that is present and empty. The file is kept as its user wrote it:
// writing a value changes that value's line and nothing else.
class IniProfile : public Profile {
 public:
  IniProfile() = default;

  // Parses INI text (UTF-8, an optional byte order mark).
  static IniProfile FromText(const std::string& text);
  // Reads a file. A missing file gives an empty profile (every value takes
  // its default). False when the file cannot be read or is not a regular
  // file, with the reason in a short phrase that reads after the path
  // ("is a directory, not a settings file").
  static bool Load(const std::string& path, IniProfile& profile, std::string* reason = nullptr);
  // The text as loaded, with the values set since.
  std::string ToText() const;
  // Replaces the file whole or not at all, following a symbolic link to its
  // target and keeping the file's mode and owner; creates a missing file and
  // its folder. False, with the reason as for Load ("cannot be written: No
  // space left on device"), when it cannot; the old file is then untouched
  // (unless only the final sync of its folder failed).
  bool Save(const std::string& path, std::string* reason = nullptr) const;

  int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) override;
  std::string GetProfileString(const std::string& section, const std::string& name,
                               const std::string& defaultValue) override;
  // Change the text in memory; Save puts it on disk. False, with nothing
  // changed, for a name or value that a line cannot hold (a line break or
  // NUL).
  bool WriteProfileInt(const std::string& section, const std::string& name, int value) override;
  bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) override;

  // The stored text of a value, or null when the value is missing.
  const std::string* Find(const std::string& section, const std::string& name) const;
  // Sets a value, adding its section and name where they are missing; false
  // as for WriteProfileString.
  bool SetValue(const std::string& section, const std::string& name, const std::string& value);
  // Makes the value missing, as if it had never been written.
  void Remove(const std::string& section, const std::string& name);

 private:
  IniDocument m_document;
};

}  // namespace mirabo
