/*
 * Expands the home prefix first, because absolute() would put a "~" under the current folder.
 */
#include "stored_path.h"

#include <filesystem>

#include "backends/posix/home_path.h"

namespace mirabo::vxf {

std::string StoredPath(const std::string& given) {
  if (given.empty()) return given;
  return std::filesystem::absolute(ExpandHomePrefix(given)).lexically_normal().string();
}

}  // namespace mirabo::vxf
