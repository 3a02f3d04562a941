/*
 * Refuses empty and wildcard paths before touching the disk, then asks stat, which follows links,
 * about the expanded path.
 */
#include "backends/posix/design_file_exists.h"

#include <sys/stat.h>

#include "backends/posix/home_path.h"

namespace mirabo {

bool DesignFileExists(const std::string& path) {
  if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
  struct stat status {};
  return stat(ExpandHomePrefix(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace mirabo
