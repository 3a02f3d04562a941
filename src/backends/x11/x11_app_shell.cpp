/*
 * Answers start-up's requests on X11: About and settings each show a fixed text in a message box,
 * and a parent window's size is asked of the server.
 */
#include "backends/x11/x11_app_shell.h"

#include "backends/posix/design_file_exists.h"
#include "backends/posix/linux_shell_texts.h"
#include "backends/x11/x11_message_box.h"
#include "backends/x11/x11_window_id.h"

namespace mirabo {

void X11AppShell::ShowAboutBox() { ShowX11MessageBox(m_windows, kAboutTitle, kAboutText, MessageIcon::kNone); }

void X11AppShell::ShowSettingsSheet() {
  ShowX11MessageBox(m_windows, kSettingsTitle, kSettingsText, MessageIcon::kNone);
}

bool X11AppShell::FileExists(const std::string& path) { return DesignFileExists(path); }

// On false `client` is left as it was.
bool X11AppShell::GetParentClientRect(uintptr_t parent, Rect& client) {
  XWindowAttributes attributes{};
  // A window that does not exist fails here; our error handler keeps quiet.
  if (!IsXWindowId(parent) || !XGetWindowAttributes(m_windows.connection().display(), static_cast<::Window>(parent), &attributes)) {
    return false;
  }
  // The origin is the window's own, not its place in its parent: an 800 by 600 window at 50,50
  // gives 0,0,800,600.
  client = Rect{0, 0, attributes.width, attributes.height};
  return true;
}

}  // namespace mirabo
