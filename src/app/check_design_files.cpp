#include "app/check_design_files.h"

#include <algorithm>
#include <string>

#include "saver/saver_settings.h"
#include "saver/saver_texts.h"

namespace mirabo {

bool CheckDesignFiles(Profile& profile, const std::vector<std::string>& defaultDesigns, AppShell& shell,
                      MessageBoxes& messages) {
  std::vector<std::string> paths = ReadFirstDesignEntries(profile, defaultDesigns);
  size_t count = paths.size();
  // All twenty values are read; a gap does not end the count.
  for (int i = 1; i < kMaxDesignFiles; ++i) {
    paths.push_back(profile.GetProfileString(kFileListSection, DesignFileValueName(i), ""));
    if (!paths.back().empty()) ++count;
  }
  count = std::min<size_t>(count, kMaxDesignFiles);

  std::string message = kMissingFileHeading;
  bool allFound = true;
  for (size_t i = 0; i < count; ++i) {
    if (!paths[i].empty() && shell.FileExists(paths[i])) continue;
    message += paths[i] + "\n";
    allFound = false;
  }
  if (!allFound) messages.ShowMessage(message, MessageIcon::kError);
  return allFound;
}

}  // namespace mirabo
