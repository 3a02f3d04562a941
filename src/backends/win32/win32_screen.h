#pragma once

#include <vector>

#include "platform/screen_metrics.h"

namespace mirabo {

// The monitors as the system lists them, asked anew each time.
class Win32Screen : public ScreenMetrics {
 public:
  std::vector<Rect> GetMonitors() override;
};

}  // namespace mirabo
