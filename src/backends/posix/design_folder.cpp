#include "backends/posix/design_folder.h"

#include <algorithm>
#include <filesystem>
#include <utility>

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
  if (path.empty() || !fs::is_directory(path, error)) return false;
  // Each name with its lower-case form, made once rather than at every
  // comparison: folders may hold thousands.
  std::vector<std::pair<std::string, std::string>> named;
  for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    if (EqualsIgnoringCase(entry->path().extension().string(), ".vxf") && entry->is_regular_file(error)) {
      std::string name = entry->path().string();
      named.emplace_back(Lower(name), std::move(name));
    }
  }
  // By name without regard to case; names that differ only in case keep a
  // fixed order.
  std::sort(named.begin(), named.end());
  designs.reserve(named.size());
  for (auto& [lower, name] : named) designs.push_back(std::move(name));
  return true;
}

}  // namespace mirabo
