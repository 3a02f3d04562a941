#include "backends/posix/bundled_designs.h"

#include <algorithm>
#include <filesystem>

namespace mirabo {

namespace fs = std::filesystem;

std::vector<std::string> BundledDesignDirCandidates(const std::string& programPath) {
  std::vector<std::string> candidates;
  if (!programPath.empty()) {
    candidates.push_back((fs::path(programPath).parent_path().parent_path() / "share/mirabokun/designs").string());
  }
  candidates.emplace_back(MIRABO_INSTALL_DESIGN_DIR);
  candidates.emplace_back(MIRABO_SOURCE_DESIGN_DIR);
  return candidates;
}

std::string FindBundledDesignDir(const std::vector<std::string>& candidates) {
  for (const std::string& dir : candidates) {
    if (!ListDesigns(dir, 1).empty()) return dir;
  }
  return "";
}

std::vector<std::string> ListDesigns(const std::string& dir, size_t limit) {
  std::vector<std::string> designs;
  std::error_code error;
  for (fs::directory_iterator entry(dir, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().extension() == ".vxf" && entry->is_regular_file(error)) designs.push_back(entry->path().string());
  }
  std::sort(designs.begin(), designs.end());
  if (designs.size() > limit) designs.resize(limit);
  return designs;
}

std::vector<std::string> BundledDesigns(size_t limit) {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  const std::string dir = FindBundledDesignDir(BundledDesignDirCandidates(error ? "" : program.string()));
  return dir.empty() ? std::vector<std::string>() : ListDesigns(dir, limit);
}

}  // namespace mirabo
