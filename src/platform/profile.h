#pragma once

#include <string>

namespace mirabo {

// The application's settings store: sections of named values, read like the
// registry profile functions (a missing value or section gives the default).
// The saver only reads; the settings sheet writes, and the Linux start-up
// sets this run's options and designs in memory.
class Profile {
 public:
  virtual ~Profile() = default;
  virtual int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) = 0;
  virtual std::string GetProfileString(const std::string& section, const std::string& name,
                                       const std::string& defaultValue) = 0;
  // False when the value could not be stored.
  virtual bool WriteProfileInt(const std::string& section, const std::string& name, int value) = 0;
  virtual bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) = 0;
};

}  // namespace mirabo
