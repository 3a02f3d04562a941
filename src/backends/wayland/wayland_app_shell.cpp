/*
 * Shows the about and settings texts as message boxes on the window system it holds by reference,
 * and hands file checks to the helper under the posix backend.
 */
#include "backends/wayland/wayland_app_shell.h"

#include "backends/posix/design_file_exists.h"
#include "backends/posix/linux_shell_texts.h"
#include "backends/wayland/wayland_message_boxes.h"

namespace mirabo {

void WaylandAppShell::ShowAboutBox() { ShowWaylandMessageBox(m_windows, kAboutTitle, kAboutText, MessageIcon::kNone); }

void WaylandAppShell::ShowSettingsSheet() {
  ShowWaylandMessageBox(m_windows, kSettingsTitle, kSettingsText, MessageIcon::kNone);
}

bool WaylandAppShell::FileExists(const std::string& path) { return DesignFileExists(path); }

}  // namespace mirabo
