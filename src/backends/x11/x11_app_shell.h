#pragma once

#include "backends/x11/x11_window_system.h"
#include "platform/app_shell.h"

namespace mirabo {

// Start-up's needs on X: the About text in a small window of our own, file
// checks and the size of the window the saver is to fill.
class X11AppShell : public AppShell {
 public:
  explicit X11AppShell(X11WindowSystem& windows) : m_windows(windows) {}

  void ShowAboutBox() override;
  bool FileExists(const std::string& path) override;
  bool GetParentClientRect(uintptr_t parent, Rect& client) override;
  // There is no settings window on X: the box says how to change them.
  void ShowSettingsSheet() override;

 private:
  X11WindowSystem& m_windows;
};

}  // namespace mirabo
