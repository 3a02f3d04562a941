#pragma once

#include <array>

#include "platform/colorref.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "player/player_layout.h"

namespace mirabo {

// The needle's place shown by four short bars in the margin round the
// picture, pointing at it from above, below, the left and the right. No
// stitch reaches the margin, so a bar is erased by filling its own rectangle
// and the picture stays exactly as drawn: a mark over the stitches could only
// be taken away by drawing again every stitch drawn after those beneath it.
std::array<Rect, 4> NeedleMarks(const PlayerLayout& layout, int x, int y);

void FillMarks(DeviceContext& dc, const std::array<Rect, 4>& marks, COLORREF color);

}  // namespace mirabo
