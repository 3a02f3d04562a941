/*
 * Half the space left over becomes the top-left corner: a 400 wide window on 1920 gets x = 760.
 */
#include "backends/win32/centre_on_screen.h"

namespace mirabo {

void CentreOnScreen(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 2;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace mirabo
