#pragma once

#include <cstdint>
#include <vector>

#include "platform/device_context.h"
#include "platform/rect.h"
#include "player/played_design.h"

namespace mirabo {

// A design's stitches in the pixels of a view, worked out once per design
// and layout, so that drawing any stretch of them is a loop of lines.
class FittedStitches {
 public:
  // Fits `design` into `picture`; lines `penWidth` wide in a client area of
  // `clientWidth` x `clientHeight`. The design must outlive the fit.
  void Fit(const PlayedDesign& design, const Rect& picture, int penWidth, int clientWidth, int clientHeight);

  // Draws the lines that end at stitches `from` .. `to` - 1: what placing
  // those stitches adds to the picture of the ones before them.
  void Draw(DeviceContext& dc, int32_t from, int32_t to) const;

  int X(int32_t stitch) const { return m_x[static_cast<size_t>(stitch)]; }
  int Y(int32_t stitch) const { return m_y[static_cast<size_t>(stitch)]; }

 private:
  bool RepeatsRecentLine(const std::vector<uint8_t>& joined, size_t i) const;

  const PlayedDesign* m_design = nullptr;
  std::vector<int> m_x;
  std::vector<int> m_y;
  std::vector<int> m_width;  // of the line ending at each stitch
  // Whether the line ending at each stitch is drawn: it joins two stitches,
  // and it is not the line one or two before it again.
  std::vector<uint8_t> m_drawn;
};

}  // namespace mirabo
