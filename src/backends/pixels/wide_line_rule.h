#pragma once

#include <cstdint>

#include "backends/pixels/pixel_target.h"

namespace mirabo {

// Whether a pen `width` wide from (x0, y0) to (x1, y1), round-capped, covers
// pixel (x, y): its centre lies within width / 2 of the segment between the
// end pixels' centres. A centre exactly on the outline is in when the pen
// lies to its right, or straight below it along the band's edge; not when
// the pen lies to its left, above it, or below it at a cap's top. Exact in
// integers for any coordinates and for pens up to kWidestStrokedPen.
bool WidePenCovers(int64_t x, int64_t y, int x0, int y0, int x1, int y1, int width);

// The line of a pen wider than one pixel by that rule, with nothing beneath
// it but the target: each row of the target is one span, found in a few
// tests. A pen that cannot reach the target, covers it, or is wider than
// kWidestStrokedPen is settled by its reach, as cairo's is.
void DrawWideLineRule(PixelTarget& pixels, int x0, int y0, int x1, int y1, int width, uint32_t pixel);

}  // namespace mirabo
