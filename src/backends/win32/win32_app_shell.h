#pragma once

#include <functional>
#include <string>

#include "backends/win32/windows_api.h"
#include "platform/app_shell.h"

namespace mirabo {

// Start-up's needs on Windows: the About box from the dialog resource, the
// settings sheet (which the program makes), file checks and the preview
// parent's client area.
class Win32AppShell : public AppShell {
 public:
  Win32AppShell(HINSTANCE instance, std::function<void()> showSettingsSheet);

  void ShowAboutBox() override;
  void ShowSettingsSheet() override;
  bool FileExists(const std::string& path) override;
  bool GetParentClientRect(uintptr_t parent, Rect& client) override;

 private:
  HINSTANCE m_instance;
  std::function<void()> m_showSettingsSheet;
};

}  // namespace mirabo
