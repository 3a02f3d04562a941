#pragma once

#include "platform/app_shell.h"
#include "platform/win32/windows_api.h"

namespace mirabo {

// Start-up's needs on Windows: the About box from the dialog resource, file
// checks and the preview parent's client area.
class Win32AppShell : public AppShell {
 public:
  explicit Win32AppShell(HINSTANCE instance);

  void ShowAboutBox() override;
  bool FileExists(const std::string& path) override;
  bool GetParentClientRect(uintptr_t parent, Rect& client) override;

 private:
  HINSTANCE m_instance;
};

}  // namespace mirabo
