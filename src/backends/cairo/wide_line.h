#pragma once

#include <cairo.h>

#include "backends/pixels/pixel_target.h"
#include "platform/colorref.h"

namespace mirabo {

// The line of a pen wider than one pixel: round caps reaching past both end
// points, centred on the pixel centres, without antialiasing, drawn by cairo
// into an image of the given size.
void DrawWideLine(cairo_surface_t* image, SurfaceExtent extent, int x0, int y0, int x1, int y1, int width,
                  COLORREF color);

// The same line as runs of pixels, for a target without pixels of its own (an
// X window): rasterised into a small mask around it, moved by whole pixels,
// so that it gets exactly the pixels an image would.
void DrawWideLineRuns(PixelTarget& pixels, int x0, int y0, int x1, int y1, int width, COLORREF color);

}  // namespace mirabo
