#pragma once

#include <vector>

#include "platform/screen_metrics.h"

namespace mirabo {

// The page's stage as the one monitor, in device pixels; the page says when
// its size changes.
class StageScreen : public ScreenMetrics {
 public:
  std::vector<Rect> GetMonitors() override { return {Rect{0, 0, m_size.width, m_size.height}}; }
  ScreenSize Size() const { return m_size; }
  void SetSize(ScreenSize size) { m_size = size; }

 private:
  ScreenSize m_size{1, 1};
};

}  // namespace mirabo
