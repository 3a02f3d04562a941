/*
 * Collects the configured design paths, keeps those the shell cannot find, and turns such a list
 * into one error text, a path per line.
 */
#include "app/check_design_files.h"

#include <algorithm>
#include <string>

#include "saver/saver_settings.h"
#include "saver/saver_texts.h"

namespace mirabo {

std::vector<std::string> MissingDesignFiles(Profile& profile, const std::vector<std::string>& defaultDesigns,
                                            AppShell& shell) {
  std::vector<std::string> paths = ReadFirstDesignEntries(profile, defaultDesigns);
  size_t count = paths.size();
  // All twenty values are read; a gap does not end the count.
  for (int i = 1; i < kMaxDesignFiles; ++i) {
    paths.push_back(profile.GetProfileString(kFileListSection, DesignFileValueName(i), ""));
    if (!paths.back().empty()) ++count;
  }
  // Several defaults can stand in for File01: 5 of them plus 19 filled values make 24, cut to 20.
  count = std::min<size_t>(count, kMaxDesignFiles);

  std::vector<std::string> missing;
  for (size_t i = 0; i < count; ++i) {
    // An empty entry counts as missing: with only File01 and File03 set, count is 2, so File01 and
    // the empty File02 are examined.
    if (paths[i].empty() || !shell.FileExists(paths[i])) missing.push_back(paths[i]);
  }
  return missing;
}

void ShowMissingDesignFiles(const std::vector<std::string>& missing, MessageLanguage language, MessageBoxes& messages) {
  std::string message = MissingFileHeading(language);
  for (const std::string& path : missing) message += path + "\n";
  messages.ShowMessage(message, MessageIcon::kError, {});
}

}  // namespace mirabo
