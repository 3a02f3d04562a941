#pragma once

#include "platform/screen_metrics.h"

namespace mirabo {

// The primary screen's size from the system metrics, asked anew each time.
class Win32Screen : public ScreenMetrics {
 public:
  ScreenSize GetScreenSize() override;
};

}  // namespace mirabo
