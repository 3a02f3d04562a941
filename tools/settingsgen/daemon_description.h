#pragma once

#include <cstdint>
#include <vector>

namespace mirabo::settingsgen {

// The X screensaver daemon's description of mirabokun (res/linux/mirabokun.xml):
// a menu or a slider for each setting, with the ranges, defaults and option
// words of the setting table and the dialog's own wording.
std::vector<uint8_t> DaemonDescription();

}  // namespace mirabo::settingsgen
