/*
 * Shows the About box and the settings sheet, and answers questions about files and a parent
 * window. The About box runs modally on its own dialog procedure, while the sheet is left to the
 * callback given at construction.
 */
#include "backends/win32/win32_app_shell.h"

#include <utility>

#include "backends/win32/centre_on_screen.h"
#include "backends/win32/utf16.h"
#include "resource_ids.h"

namespace mirabo {

namespace {

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      // The template puts the box at 0,0.
      CentreOnScreen(dialog);
      return TRUE;  // the focus goes to the OK button
    case WM_COMMAND:
      // IDCANCEL also arrives for Escape. Ending the dialog lets DialogBoxParamW in ShowAboutBox
      // return.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

Win32AppShell::Win32AppShell(HINSTANCE instance, std::function<void()> showSettingsSheet)
    : m_instance(instance), m_showSettingsSheet(std::move(showSettingsSheet)) {}

void Win32AppShell::ShowAboutBox() {
  DialogBoxParamW(m_instance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, &AboutBoxProc, 0);
}

// The callback must not be empty: calling an empty std::function throws.
void Win32AppShell::ShowSettingsSheet() { m_showSettingsSheet(); }

bool Win32AppShell::FileExists(const std::string& path) {
  // No wildcards: a name with '*' or '?' names no file.
  if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
  const DWORD attributes = GetFileAttributesW(Utf8ToUtf16(path).c_str());
  // Folders have attributes too, so the directory bit has to be tested as well.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32AppShell::GetParentClientRect(uintptr_t parent, Rect& client) {
  const HWND window = reinterpret_cast<HWND>(parent);
  RECT area{};
  // The number may name no window, or one already destroyed; `client` is then left untouched.
  if (!IsWindow(window) || !::GetClientRect(window, &area)) return false;
  client = Rect{area.left, area.top, area.right, area.bottom};
  return true;
}

}  // namespace mirabo
