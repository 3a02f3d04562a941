#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

namespace mirabo {

// What start-up asks of the platform besides the saver window's services.
class AppShell {
 public:
  virtual ~AppShell() = default;
  // Shows the About box: modal where the platform's dialogs are (Windows),
  // else open until the user closes it, served by the program's loop (X11).
  virtual void ShowAboutBox() = 0;
  // Shows the settings sheet, as the About box; it stores what the user
  // applies.
  virtual void ShowSettingsSheet() = 0;
  // True when a file (not a folder) exists at exactly this path; no wildcards.
  virtual bool FileExists(const std::string& path) = 0;
  // The parent window named by a preview handle: true and its client area when
  // the handle names a window.
  virtual bool GetParentClientRect(uintptr_t parent, Rect& client) = 0;
};

}  // namespace mirabo
