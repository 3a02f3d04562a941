/*
 * Collects a folder's design files as paths and sorts them, reporting file system errors through
 * codes instead of exceptions.
 */
#include "backends/posix/design_folder.h"

#include <algorithm>
#include <filesystem>

#include "platform/ascii_case.h"

namespace mirabo {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  for (char& c : text) c = ToLowerAscii(c);
  return text;
}

}  // namespace

bool ListDesignFolder(const std::string& path, std::vector<std::string>& designs) {
  designs.clear();
  std::error_code error;
  // The list is already cleared, so a false return leaves it empty.
  if (path.empty() || !fs::is_directory(path, error)) return false;
  for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    if (EqualsIgnoringCase(entry->path().extension().string(), ".vxf") && entry->is_regular_file(error)) {
      designs.push_back(entry->path().string());
    }
  }
  // By name without regard to case; names that differ only in case keep a
  // fixed order.
  std::sort(designs.begin(), designs.end(), [](const std::string& a, const std::string& b) {
    const std::string lowerA = Lower(a);
    const std::string lowerB = Lower(b);
    // "a.vxf" comes before "B.vxf"; "A.vxf" and "a.vxf" are equal in lower case, so their bytes
    // decide and "A.vxf" comes first.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
  });
  return true;
}

}  // namespace mirabo
