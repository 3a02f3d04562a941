#pragma once

#include <vector>

#include "platform/device_context.h"
#include "platform/screen_metrics.h"

namespace mirabo {

// The page's stage as the one monitor, in device pixels, and its resolution
// (96 dpi times the page's device pixel ratio); the page says when its size
// changes.
class StageScreen : public ScreenMetrics {
 public:
  std::vector<Rect> GetMonitors() override { return {Rect{0, 0, m_size.width, m_size.height}}; }
  ScreenSize Size() const { return m_size; }
  void SetSize(ScreenSize size) { m_size = size; }
  int LogPixels() const { return m_logPixels; }
  void SetLogPixels(int logPixels) { m_logPixels = logPixels > 0 ? logPixels : kStandardLogPixels; }

 private:
  ScreenSize m_size{1, 1};
  int m_logPixels = kStandardLogPixels;
};

}  // namespace mirabo
