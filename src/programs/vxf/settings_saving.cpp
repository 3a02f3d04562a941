#include "settings_saving.h"

#include <cstdio>

#include "backends/posix/printable_name.h"

namespace mirabo::vxf {

void ReportUnstorable(const std::string& value) {
  std::fprintf(stderr, "vxf: %s cannot be stored: a value cannot hold a line break or a NUL\n",
               PrintableName(value).c_str());
}

bool SaveSettings(IniProfile& profile, const std::string& path, const std::vector<std::string>& unstored) {
  if (!unstored.empty()) {
    // Our names are fine: only a value with a line break or a NUL is refused.
    ReportUnstorable(unstored.front());
    return false;
  }
  std::string reason;
  if (profile.Save(path, &reason)) return true;
  std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(path).c_str(), reason.c_str());
  return false;
}

}  // namespace mirabo::vxf
