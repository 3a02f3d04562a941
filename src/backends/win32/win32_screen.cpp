/*
 * Builds the monitor list by having the system call AddMonitor for each display, with the vector's
 * address carried in the LPARAM.
 */
#include "backends/win32/win32_screen.h"

#include "backends/win32/windows_api.h"

namespace mirabo {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC /*dc*/, LPRECT /*clip*/, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor that cannot be queried is left out, and TRUE keeps the enumeration going.
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  auto& monitors = *reinterpret_cast<std::vector<Rect>*>(list);
  const Rect rect{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
  // The primary first; the others in the system's order.
  monitors.insert((info.dwFlags & MONITORINFOF_PRIMARY) ? monitors.begin() : monitors.end(), rect);
  return TRUE;
}

}  // namespace

std::vector<Rect> Win32Screen::GetMonitors() {
  std::vector<Rect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  // If nothing was listed, the primary screen's size stands in, so the result is never empty.
  if (monitors.empty()) monitors.push_back(Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  return monitors;
}

}  // namespace mirabo
