#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace mirabo {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The monitors of the desktop.
class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  // Every monitor as a rectangle in desktop coordinates, the primary first;
  // never empty (the whole screen where the platform knows no monitors).
  virtual std::vector<Rect> GetMonitors() = 0;

  // The primary monitor's size.
  ScreenSize GetScreenSize() {
    const std::vector<Rect> monitors = GetMonitors();
    return {monitors.front().Width(), monitors.front().Height()};
  }
};

// The screen of `area` (both in desktop coordinates): the monitor that holds
// its largest part, the first of equals, or the nearest for an area on no
// monitor; but an area that covers two monitors or more whole (the root
// window) lies on all of them, and its screen is the rectangle bounding them.
// `monitors` must not be empty.
inline Rect ScreenOfArea(const std::vector<Rect>& monitors, const Rect& area) {
  const auto overlap = [&area](const Rect& monitor) {
    const int64_t width = int64_t{std::min(area.right, monitor.right)} - std::max(area.left, monitor.left);
    const int64_t height = int64_t{std::min(area.bottom, monitor.bottom)} - std::max(area.top, monitor.top);
    return width > 0 && height > 0 ? width * height : 0;
  };
  const auto distance = [&area](const Rect& monitor) {
    const int64_t dx = std::max<int64_t>({0, int64_t{monitor.left} - area.right, int64_t{area.left} - monitor.right});
    const int64_t dy = std::max<int64_t>({0, int64_t{monitor.top} - area.bottom, int64_t{area.top} - monitor.bottom});
    return dx * dx + dy * dy;
  };
  int covered = 0;
  Rect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const Rect& monitor : monitors) {
    if (monitor.left < area.left || monitor.top < area.top || monitor.right > area.right ||
        monitor.bottom > area.bottom) {
      continue;
    }
    ++covered;
    bounds = Rect{std::min(bounds.left, monitor.left), std::min(bounds.top, monitor.top),
                  std::max(bounds.right, monitor.right), std::max(bounds.bottom, monitor.bottom)};
  }
  if (covered >= 2) return bounds;

  const Rect* best = &monitors.front();
  for (const Rect& monitor : monitors) {
    const int64_t covering = overlap(monitor), bestCovering = overlap(*best);
    if (covering > bestCovering || (covering == 0 && bestCovering == 0 && distance(monitor) < distance(*best))) {
      best = &monitor;
    }
  }
  return *best;
}

}  // namespace mirabo
