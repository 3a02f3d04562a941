/*
 * Picks the designs to offer from the default design's folder, without changing their order.
 */
#include "backends/win32/installed_designs.h"

#include <vector>

#include "platform/ascii_case.h"

namespace mirabo {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> InstalledDesigns(FileOpener& files, const std::string& defaultDesign, size_t limit) {
  std::vector<std::string> designs;
  if (!files.ListDesignFolder(FolderOf(defaultDesign), designs)) return {};
  if (designs.size() > 1) {
    std::erase_if(designs, [&](const std::string& path) { return EqualsIgnoringCase(path, defaultDesign); });
  }
  // Cut only after the default is removed, so it takes no place: with a limit of 2, both others of
  // three stay.
  if (designs.size() > limit) designs.resize(limit);
  return designs;
}

}  // namespace mirabo
