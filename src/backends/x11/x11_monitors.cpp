/*
 * Builds the monitor list from the first source that yields a usable rectangle. Each helper
 * returns an empty list when its extension is missing or has nothing to report, and that alone
 * sends QueryMonitors on to the next. The last fallback adds one entry unconditionally, so the
 * ordering step never receives an empty list.
 */
#include "backends/x11/x11_monitors.h"

#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

#include <utility>

#include "backends/x11/monitor_order.h"

namespace mirabo {

namespace {

std::vector<ListedMonitor> RandrMonitors(Display* display, ::Window root) {
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  // The monitor request came with RandR 1.5: 1.4 is turned away, 1.5 passes.
  if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
      (major == 1 && minor < 5) || major < 1) {
    return {};
  }
  int count = 0;
  XRRMonitorInfo* info = XRRGetMonitors(display, root, True, &count);
  std::vector<ListedMonitor> monitors;
  for (int i = 0; info != nullptr && i < count; ++i) {
    // Origin and size become edges: x 1920 with width 2560 gives right 4480.
    const Rect monitor{info[i].x, info[i].y, info[i].x + info[i].width, info[i].y + info[i].height};
    if (monitor.Width() > 0 && monitor.Height() > 0) monitors.push_back({monitor, info[i].primary != 0});
  }
  if (info != nullptr) XRRFreeMonitors(info);
  return monitors;
}

std::vector<ListedMonitor> XineramaMonitors(Display* display) {
  int eventBase = 0, errorBase = 0;
  if (!XineramaQueryExtension(display, &eventBase, &errorBase) || !XineramaIsActive(display)) return {};
  int count = 0;
  XineramaScreenInfo* info = XineramaQueryScreens(display, &count);
  std::vector<ListedMonitor> monitors;
  for (int i = 0; info != nullptr && i < count; ++i) {
    const Rect monitor{info[i].x_org, info[i].y_org, info[i].x_org + info[i].width, info[i].y_org + info[i].height};
    // Xinerama marks no head as primary, so that field keeps its default.
    if (monitor.Width() > 0 && monitor.Height() > 0) monitors.push_back({monitor});
  }
  if (info != nullptr) XFree(info);
  return monitors;
}

}  // namespace

std::vector<Rect> QueryMonitors(Display* display, int screen) {
  std::vector<ListedMonitor> monitors = RandrMonitors(display, RootWindow(display, screen));
  if (monitors.empty()) monitors = XineramaMonitors(display);
  if (monitors.empty()) monitors.push_back({Rect{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)}});
  return OrderMonitors(std::move(monitors));
}

}  // namespace mirabo
