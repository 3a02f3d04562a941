#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/profile.h"

namespace mirabo {

// Settings held for the page's run only: a browser has no settings file, and
// the page hands over this run's values.
class MemoryProfile : public Profile {
 public:
  int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) override;
  std::string GetProfileString(const std::string& section, const std::string& name,
                               const std::string& defaultValue) override;
  bool WriteProfileInt(const std::string& section, const std::string& name, int value) override;
  bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> m_values;
};

}  // namespace mirabo
