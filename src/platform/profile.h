#pragma once

#include <string>

namespace mirabo {

// The application's settings store: sections of named values, read like the
// registry profile functions (a missing value or section gives the default).
class Profile {
 public:
  virtual ~Profile() = default;
  virtual int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) = 0;
  virtual std::string GetProfileString(const std::string& section, const std::string& name,
                                       const std::string& defaultValue) = 0;
};

}  // namespace mirabo
