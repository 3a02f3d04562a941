#pragma once

#include <cstdint>

#include "backends/pixels/pixel_target.h"

namespace mirabo {

// How much of a width x height surface a round-capped pen of `width` covers
// along the segment between two pixel centres (x0, y0) and (x1, y1), told by
// the geometry alone: a pixel is covered when its centre lies within half the
// width of the segment. A pen held from a stored setting may be a billion
// pixels wide, far beyond what cairo's fixed-point coordinates hold, so such
// lines must be settled before cairo strokes them.
enum class PenReach {
  kNone,  // no pixel centre within reach, with a pixel to spare
  kAll,   // every pixel centre within reach, with a pixel to spare
  kPart,  // the pen's edge crosses the surface
};
PenReach ReachOfPen(double x0, double y0, double x1, double y1, double width, SurfaceExtent extent);

// Pens wider than this are never stroked by cairo: with the surface's size
// added, their outline would leave its coordinates.
inline constexpr double kWidestStrokedPen = 1 << 21;

// The pixels of row `y` whose centres lie within half the width of the
// segment: [first, end), clipped to [0, limit); false when there are none.
// Exact for any size, for the pens kWidestStrokedPen leaves to us.
bool PenRow(double x0, double y0, double x1, double y1, double width, int y, int limit, int& first, int& end);

// Whether the pen's reach settles the line's pixels without a stroke: none,
// all of them, or rows of a pen too wide for cairo.
bool SettledByReach(PenReach reach, int width);

// Draws a line between pixel centres that SettledByReach says needs no stroke.
void DrawSettledLine(PixelTarget& pixels, PenReach reach, double x0, double y0, double x1, double y1, int width,
                     uint32_t pixel);

}  // namespace mirabo
