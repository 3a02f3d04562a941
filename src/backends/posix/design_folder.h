#pragma once

#include <string>
#include <vector>

namespace mirabo {

// True when `path` is a folder, with the design files (regular files named
// .vxf in any case) directly in it, sorted by name without regard to case.
bool ListDesignFolder(const std::string& path, std::vector<std::string>& designs);

}  // namespace mirabo
