#pragma once

#include <string>

namespace mirabo::vxf {

// A path given to `vxf config` as the settings file will hold it: a leading
// "~/" (or a bare "~") expanded, since a quoted name such as "~/My Designs"
// reaches us as typed, then made absolute, since the saver does not run from
// this folder. An empty path stays empty.
std::string StoredPath(const std::string& given);

}  // namespace mirabo::vxf
