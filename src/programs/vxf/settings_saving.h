#pragma once

#include <string>
#include <vector>

#include "backends/posix/ini_profile.h"

namespace mirabo::vxf {

// Says on stderr that `value` cannot be stored in the settings file.
void ReportUnstorable(const std::string& value);

// Writes the file once the values are in the profile, unless a value could
// not be stored there (`unstored` names them; the first is reported). False
// after saying why on stderr.
bool SaveSettings(IniProfile& profile, const std::string& path, const std::vector<std::string>& unstored);

}  // namespace mirabo::vxf
