#pragma once

#include "platform/screen_metrics.h"

namespace mirabo {

// A screen of a given size, for running the saver without a display.
class FixedScreen : public ScreenMetrics {
 public:
  explicit FixedScreen(ScreenSize size) : m_size(size) {}
  ScreenSize GetScreenSize() override { return m_size; }

 private:
  ScreenSize m_size;
};

}  // namespace mirabo
