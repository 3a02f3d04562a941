#pragma once

#include <string>
#include <vector>

#include "platform/app_shell.h"
#include "platform/message_boxes.h"
#include "platform/profile.h"

namespace mirabo {

// Checks that the configured design files (or the platform's default list
// standing in for File01) exist before a saver window is
// made: File01 and every non-empty value of File02..File20 count, and that
// many entries are examined in key order. Every missing path is listed in one
// error box; false then.
bool CheckDesignFiles(Profile& profile, const std::vector<std::string>& defaultDesigns, AppShell& shell,
                      MessageBoxes& messages);

}  // namespace mirabo
