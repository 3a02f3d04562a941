#include "backends/x11/x11_app_shell.h"

#include <sys/stat.h>

#include "backends/posix/home_path.h"
#include "backends/x11/x11_message_box.h"
#include "backends/x11/x11_window_id.h"

namespace mirabo {

namespace {

// The About box's caption and text, as in the Windows program's dialog.
constexpr const char* kAboutTitle = "Harrowby Albarosa Screensaver";
constexpr const char* kAboutText = "QuilloScreensaver Ver. 4.0.0.2";
constexpr const char* kSettingsTitle = "MiraboKun Settings";
constexpr const char* kSettingsText =
    "The settings are changed with the vxf tool:\n\n"
    "vxf config show\n"
    "vxf config set NAME VALUE\n"
    "vxf config files add|remove|clear|list ...\n\n"
    "The saver uses them from its next start.";

}  // namespace

void X11AppShell::ShowAboutBox() { ShowX11MessageBox(m_windows, kAboutTitle, kAboutText, MessageIcon::kNone); }

void X11AppShell::ShowSettingsSheet() {
  ShowX11MessageBox(m_windows, kSettingsTitle, kSettingsText, MessageIcon::kNone);
}

bool X11AppShell::FileExists(const std::string& path) {
  // No wildcards, as on Windows: a name with '*' or '?' names no file.
  if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
  // A stored "~/..." is in the home folder, as the saver reads it.
  struct stat status {};
  return stat(ExpandHomePrefix(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool X11AppShell::GetParentClientRect(uintptr_t parent, Rect& client) {
  XWindowAttributes attributes{};
  // A window that does not exist fails here; our error handler keeps quiet.
  if (!IsXWindowId(parent) || !XGetWindowAttributes(m_windows.connection().display(), static_cast<::Window>(parent), &attributes)) {
    return false;
  }
  client = Rect{0, 0, attributes.width, attributes.height};
  return true;
}

}  // namespace mirabo
