/*
 * Finds the folder of designs that belongs to the running program and lists it. BundledDesigns
 * turns the program's own path into candidate folders, takes the first that yields a design, then
 * lists that folder again up to the caller's limit.
 */
#include "backends/posix/bundled_designs.h"

#include "backends/posix/design_folder.h"

#include <filesystem>

namespace mirabo {

namespace fs = std::filesystem;

std::vector<std::string> BundledDesignDirCandidates(const std::string& programPath) {
  std::vector<std::string> candidates;
  if (!programPath.empty()) {
    // Two steps up leave the bin folder: /opt/m/bin/prog gives /opt/m/share/mirabokun/designs.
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
  ListDesignFolder(dir, designs);
  if (designs.size() > limit) designs.resize(limit);
  return designs;
}

std::vector<std::string> BundledDesigns(size_t limit) {
  std::error_code error;
  // On failure the path is passed on as empty, which drops the candidate beside the program and
  // leaves the two built-in ones.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  const std::string dir = FindBundledDesignDir(BundledDesignDirCandidates(error ? "" : program.string()));
  return dir.empty() ? std::vector<std::string>() : ListDesigns(dir, limit);
}

}  // namespace mirabo
