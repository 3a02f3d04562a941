#pragma once

#include <string>

#include "platform/input_file.h"
#include "platform/message_boxes.h"
#include "platform/profile.h"
#include "platform/win32/windows_api.h"

namespace mirabo {

// Shows the settings sheet, the "File" and "Option" pages on their dialog
// resources, modally; returns when the user has closed it. What the user
// applied is in `profile` by then.
void ShowSaverSheet(HINSTANCE instance, Profile& profile, FileOpener& files, MessageBoxes& messages,
                    const std::wstring& caption);

}  // namespace mirabo
