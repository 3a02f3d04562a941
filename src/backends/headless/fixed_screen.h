#pragma once

#include <vector>

#include "platform/screen_metrics.h"

namespace mirabo {

// Monitors of given sizes, for running the saver without a display: one at
// the origin, or several side by side from left to right, top-aligned.
class FixedScreen : public ScreenMetrics {
 public:
  explicit FixedScreen(ScreenSize size) : FixedScreen(std::vector<ScreenSize>{size}) {}
  explicit FixedScreen(const std::vector<ScreenSize>& sizes) {
    int left = 0;
    for (const ScreenSize& size : sizes) {
      m_monitors.push_back(Rect{left, 0, left + size.width, size.height});
      left += size.width;
    }
  }
  std::vector<Rect> GetMonitors() override { return m_monitors; }

 private:
  std::vector<Rect> m_monitors;
};

}  // namespace mirabo
