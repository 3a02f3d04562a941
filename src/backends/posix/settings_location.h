#pragma once

#include <string>

namespace mirabo {

// Where the Linux programs keep the settings: $XDG_CONFIG_HOME/mirabokun/
// MiraboKun.ini, or ~/.config/mirabokun/MiraboKun.ini; empty when neither
// variable is set.
std::string DefaultSettingsPath();

}  // namespace mirabo
