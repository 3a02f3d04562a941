#pragma once

#include <cairo.h>

#include <string>

namespace mirabo {

// Saves an image surface as a PNG file; false when the surface or the file
// cannot be written.
bool WritePng(cairo_surface_t* surface, const std::string& path);

}  // namespace mirabo
