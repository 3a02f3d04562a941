#pragma once

#include <cstdint>

#include "backends/pixels/pixel_target.h"

namespace mirabo {

// The line a 1-pixel pen draws: Bresenham from the start point, stopping
// before the end point (so a polyline sets each shared point once and a
// zero-length line sets nothing). Exact for any coordinates; only the pixels
// on the surface are touched.
void DrawThinLine(PixelTarget& pixels, int x0, int y0, int x1, int y1, uint32_t pixel);

}  // namespace mirabo
