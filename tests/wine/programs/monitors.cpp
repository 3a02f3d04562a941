// Prints the monitors and the screen resolution as a program under this Wine
// prefix sees them, so that a test can tell its set-up worked before it looks
// at the saver.
//
// usage: monitors.exe
// Prints "monitor LEFT TOP RIGHT BOTTOM" per monitor (desktop coordinates,
// "primary" after the primary one's), "count N" (SM_CMONITORS), "virtual W H"
// (SM_CXVIRTUALSCREEN, SM_CYVIRTUALSCREEN) and "dpi N" (LOGPIXELSY of the
// screen). Exits 1 when no monitor is listed.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC /*dc*/, LPRECT /*clip*/, LPARAM found) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  std::printf("monitor %ld %ld %ld %ld%s\n", info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right,
              info.rcMonitor.bottom, (info.dwFlags & MONITORINFOF_PRIMARY) ? " primary" : "");
  ++*reinterpret_cast<int*>(found);
  return TRUE;
}

}  // namespace

int wmain() {
  int found = 0;
  EnumDisplayMonitors(nullptr, nullptr, &PrintMonitor, reinterpret_cast<LPARAM>(&found));
  std::printf("count %d\n", GetSystemMetrics(SM_CMONITORS));
  std::printf("virtual %d %d\n", GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
  const HDC screen = GetDC(nullptr);
  std::printf("dpi %d\n", GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return found > 0 ? 0 : 1;
}
