#include "player/needle_marks.h"

namespace mirabo {
namespace {

// Clear of the view's edge on one side and on the other of the reach of the
// widest pen the player draws with (three pixels, a pixel and a half either side).
constexpr int kEdgeGap = 1;
constexpr int kStitchGap = 3;
constexpr int kHalfThickness = 1;

}  // namespace

std::array<Rect, 4> NeedleMarks(const PlayerLayout& layout, int x, int y) {
  const Rect& view = layout.view;
  const Rect& picture = layout.picture;
  const int left = x - kHalfThickness, right = x + kHalfThickness + 1;
  const int top = y - kHalfThickness, bottom = y + kHalfThickness + 1;
  return {
      Rect{left, view.top + kEdgeGap, right, picture.top - kStitchGap},
      Rect{left, picture.bottom + kStitchGap, right, view.bottom - kEdgeGap},
      Rect{view.left + kEdgeGap, top, picture.left - kStitchGap, bottom},
      Rect{picture.right + kStitchGap, top, view.right - kEdgeGap, bottom},
  };
}

void FillMarks(DeviceContext& dc, const std::array<Rect, 4>& marks, COLORREF color) {
  for (const Rect& mark : marks) {
    if (mark.Width() <= 0 || mark.Height() <= 0) continue;
    dc.FillSolidRect(mark.left, mark.top, mark.Width(), mark.Height(), color);
  }
}

}  // namespace mirabo
