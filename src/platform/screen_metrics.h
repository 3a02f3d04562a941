#pragma once

namespace mirabo {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The size of the whole primary screen in pixels, also while the saver draws
// into a small preview window.
class ScreenMetrics {
 public:
  virtual ~ScreenMetrics() = default;
  virtual ScreenSize GetScreenSize() = 0;
};

}  // namespace mirabo
