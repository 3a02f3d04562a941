#include "backends/posix/settings_location.h"

#include <cstdlib>

namespace mirabo {

std::string DefaultSettingsPath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome != nullptr && configHome[0] == '/') return std::string(configHome) + "/mirabokun/MiraboKun.ini";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/mirabokun/MiraboKun.ini";
  return "";
}

}  // namespace mirabo
