#include "backends/win32/win32_screen.h"

#include "backends/win32/windows_api.h"

namespace mirabo {

ScreenSize Win32Screen::GetScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

}  // namespace mirabo
