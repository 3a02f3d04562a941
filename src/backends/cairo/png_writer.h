#pragma once

#include <cairo.h>

#include <string>

namespace mirabo {

// Saves an image surface as a PNG file through a temporary file beside it,
// renamed into place once written whole: a failed save leaves no file behind
// and an existing one as it was. False with `reason` (a phrase to follow the
// path) when the picture could not be made or written, or `path` is a folder.
bool WritePng(cairo_surface_t* surface, const std::string& path, std::string& reason);

}  // namespace mirabo
