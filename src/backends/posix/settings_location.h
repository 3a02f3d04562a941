#pragma once

#include <string>

namespace mirabo {

// Where the Linux programs keep the settings: $XDG_CONFIG_HOME/mirabokun/
// MiraboKun.ini when that variable holds an absolute path (the base
// directory rules ignore a relative one), else ~/.config/mirabokun/
// MiraboKun.ini under the home folder of HomeFolder(); empty when the home
// folder is unknown too.
std::string DefaultSettingsPath();

}  // namespace mirabo
