#pragma once

#include <string>
#include <vector>

#include "platform/app_shell.h"
#include "platform/message_boxes.h"
#include "platform/message_language.h"
#include "platform/profile.h"

namespace mirabo {

// The configured design files (or the platform's default list standing in
// for File01) that do not exist, checked before a saver window is made:
// File01 and every non-empty value of File02..File20 count, and that many
// entries are examined in key order. Empty when all are found.
std::vector<std::string> MissingDesignFiles(Profile& profile, const std::vector<std::string>& defaultDesigns,
                                            AppShell& shell);

// Lists every missing path in one error box, under the heading of `language`.
void ShowMissingDesignFiles(const std::vector<std::string>& missing, MessageLanguage language, MessageBoxes& messages);

}  // namespace mirabo
