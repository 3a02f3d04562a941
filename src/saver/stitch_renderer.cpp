// Draws a design a few stitches per call, as straight lines in the thread colours.
#include "geometry/round_to_int.h"
#include "saver/pen_width.h"
#include "saver/stitch_wnd.h"

namespace mirabo {

COLORREF CStitchWnd::CurrentPenColor() const {
  // After more colour changes than the design has colours the last one stays.
  const int32_t last = m_nColorCount > 0 ? m_nColorCount - 1 : 0;
  return m_crColors[m_nColorIndex < last ? m_nColorIndex : last];
}

int CStitchWnd::DrawStitches(DeviceContext& dc) {
  const int penWidth = m_bPreview ? 1 : PenWidthOf(m_nPenSize);
  const Rect client = GetNativeWindow() != nullptr ? GetNativeWindow()->GetClientRect() : Rect{};

  const CStitchPoint* points = m_pDisplayPoints.get();
  auto scaled = [this](int32_t coordinate) { return TruncateToInt(coordinate * m_dScale); };
  uint8_t lastAttribute = kAttrStitch;
  int stitches = 0;
  for (;;) {
    const CStitchPoint& point = points[m_nNextPoint];
    lastAttribute = point.attribute;
    if (point.attribute == kAttrEnd) break;
    if (point.attribute == kAttrStitch) {
      // A line joins only two stitches in a row: jumps and colour changes
      // neither start nor end one.
      const CStitchPoint& next = points[m_nNextPoint + 1];
      lastAttribute = next.attribute;
      if (next.attribute == kAttrStitch) {
        const int x0 = scaled(point.x), y0 = scaled(point.y), x1 = scaled(next.x), y1 = scaled(next.y);
        // A pen wider than the window is narrowed to what covers the window.
        const int width = VisiblePenWidth(penWidth, x0, y0, x1, y1, client.Width(), client.Height());
        dc.DrawLine(x0, y0, x1, y1, width, CurrentPenColor());
      }
      ++m_nNextPoint;
      if (++stitches == m_nDrawStep) break;
    } else if (point.attribute == kAttrColorChange) {
      if (m_nColorIndex < kMaxColors - 1) ++m_nColorIndex;
      ++m_nNextPoint;
    } else {
      ++m_nNextPoint;  // a jump, or an escape drawn like one
    }
  }
  return lastAttribute == kAttrEnd ? 1 : 0;
}

}  // namespace mirabo
