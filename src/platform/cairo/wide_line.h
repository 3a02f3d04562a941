#pragma once

#include <cairo.h>

#include "design/colorref.h"
#include "platform/cairo/pixel_target.h"

namespace mirabo {

// The line of a pen wider than one pixel: round caps reaching past both end
// points, centred on the pixel centres, without antialiasing, on a surface
// of the given size.
void DrawWideLine(cairo_surface_t* surface, SurfaceExtent extent, int x0, int y0, int x1, int y1, int width,
                  COLORREF color);

}  // namespace mirabo
