#pragma once

#include <cairo.h>

#include <memory>

#include "backends/pixels/pixel_target.h"

namespace mirabo {

// The fitting target for `surface`, which keeps `extent` as its size.
std::unique_ptr<PixelTarget> OpenPixelTarget(cairo_surface_t* surface, SurfaceExtent extent);

}  // namespace mirabo
