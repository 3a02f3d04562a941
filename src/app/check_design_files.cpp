#include "app/check_design_files.h"

#include <array>
#include <string>

#include "saver/saver_settings.h"
#include "saver/saver_texts.h"

namespace mirabo {

bool CheckDesignFiles(Profile& profile, AppShell& shell, MessageBoxes& messages) {
  std::array<std::string, kMaxDesignFiles> paths;
  paths[0] = profile.GetProfileString(kFileListSection, DesignFileValueName(0), kDefaultDesignFile);
  int count = 1;
  // All twenty values are read; a gap does not end the count.
  for (int i = 1; i < kMaxDesignFiles; ++i) {
    paths[i] = profile.GetProfileString(kFileListSection, DesignFileValueName(i), "");
    if (!paths[i].empty()) ++count;
  }

  std::string message = kMissingFileHeading;
  bool allFound = true;
  for (int i = 0; i < count; ++i) {
    if (!paths[i].empty() && shell.FileExists(paths[i])) continue;
    message += paths[i] + "\n";
    allFound = false;
  }
  if (!allFound) messages.ShowMessage(message, MessageIcon::kError);
  return allFound;
}

}  // namespace mirabo
