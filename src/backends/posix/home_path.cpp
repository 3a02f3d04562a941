/*
 * Resolves a leading tilde to the home folder, leaving other paths alone.
 */
#include "backends/posix/home_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace mirabo {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "";
}

std::string ExpandHomePrefix(const std::string& path) {
  if (path != "~" && path.rfind("~/", 0) != 0) return path;
  const std::string home = HomeFolder();
  if (home.empty()) return path;
  // Dropping only the tilde keeps the slash: with home /home/u, "~/a.vxf" becomes /home/u/a.vxf
  // and "~" becomes /home/u.
  return home + path.substr(1);
}

}  // namespace mirabo
