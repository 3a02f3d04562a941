#pragma once

#include <string>
#include <vector>

#include "backends/posix/ini_profile.h"

namespace mirabo::vxf {

// `vxf config files list|add PATH...|remove N...|clear` on the loaded
// settings, saved to `path` after a change; `words` start with the action,
// checked by the caller. Returns the exit status.
int RunConfigFiles(IniProfile& profile, const std::string& path, const std::vector<std::string>& words);

}  // namespace mirabo::vxf
