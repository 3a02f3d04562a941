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

// The monitor that holds the largest part of `area` (both in desktop
// coordinates); for an area on no monitor, the nearest one; the first of
// equals. `monitors` must not be empty.
inline Rect MonitorHolding(const std::vector<Rect>& monitors, const Rect& area) {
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
  const Rect* best = &monitors.front();
  for (const Rect& monitor : monitors) {
    const int64_t covered = overlap(monitor), bestCovered = overlap(*best);
    if (covered > bestCovered || (covered == 0 && bestCovered == 0 && distance(monitor) < distance(*best))) {
      best = &monitor;
    }
  }
  return *best;
}

}  // namespace mirabo
