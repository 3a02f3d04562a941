#pragma once

#include "backends/wayland/wayland_window_system.h"
#include "platform/app_shell.h"

namespace mirabo {

// Start-up's needs on Wayland: the About text and the settings' text in the
// program's boxes, and file checks. No window of another program is there to
// fill.
class WaylandAppShell : public AppShell {
 public:
  explicit WaylandAppShell(WaylandWindowSystem& windows) : m_windows(windows) {}

  void ShowAboutBox() override;
  void ShowSettingsSheet() override;
  bool FileExists(const std::string& path) override;
  bool GetParentClientRect(uintptr_t /*parent*/, Rect& /*client*/) override { return false; }

 private:
  WaylandWindowSystem& m_windows;
};

}  // namespace mirabo
