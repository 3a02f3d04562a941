/*
 * Chooses direct memory access for an image, which ignores `extent`, and rectangles drawn within
 * `extent` for any other kind of surface.
 */
#include "backends/cairo/open_pixel_target.h"

#include "backends/cairo/surface_pixels.h"
#include "backends/cairo/surface_rectangles.h"

namespace mirabo {

std::unique_ptr<PixelTarget> OpenPixelTarget(cairo_surface_t* surface, SurfaceExtent extent) {
  if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) return std::make_unique<SurfacePixels>(surface);
  return std::make_unique<SurfaceRectangles>(surface, extent);
}

}  // namespace mirabo
