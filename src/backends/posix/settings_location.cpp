#include "backends/posix/settings_location.h"

#include <cstdlib>

#include "backends/posix/home_path.h"

namespace mirabo {

std::string DefaultSettingsPath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome != nullptr && configHome[0] == '/') return std::string(configHome) + "/mirabokun/MiraboKun.ini";
  // The same home folder as a "~/" in a design path, so both find the user's files.
  const std::string home = HomeFolder();
  if (!home.empty()) return home + "/.config/mirabokun/MiraboKun.ini";
  return "";
}

}  // namespace mirabo
