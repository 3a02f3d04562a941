#include "platform/win32/win32_app_shell.h"

#include "platform/win32/utf16.h"
#include "resource_ids.h"

namespace mirabo {

namespace {

// The template puts the box at 0,0; like any dialog without a place of its
// own it is shown in the middle of the screen.
void CentreOnScreen(HWND dialog) {
  RECT box{};
  GetWindowRect(dialog, &box);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 2;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      CentreOnScreen(dialog);
      return TRUE;  // the focus goes to the OK button
    case WM_COMMAND:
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

Win32AppShell::Win32AppShell(HINSTANCE instance) : m_instance(instance) {}

void Win32AppShell::ShowAboutBox() {
  DialogBoxParamW(m_instance, MAKEINTRESOURCEW(IDD_ABOUT), nullptr, &AboutBoxProc, 0);
}

bool Win32AppShell::FileExists(const std::string& path) {
  // No wildcards: a name with '*' or '?' names no file.
  if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
  const DWORD attributes = GetFileAttributesW(Utf8ToUtf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32AppShell::GetParentClientRect(uintptr_t parent, Rect& client) {
  const HWND window = reinterpret_cast<HWND>(parent);
  RECT area{};
  if (!IsWindow(window) || !::GetClientRect(window, &area)) return false;
  client = Rect{area.left, area.top, area.right, area.bottom};
  return true;
}

}  // namespace mirabo
