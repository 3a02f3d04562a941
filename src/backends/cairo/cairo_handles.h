/*
 * Ties cairo's destroy functions to unique_ptr, so each handle gives back one reference when it
 * goes and the object lives on while others still hold it. Wrap only a reference the caller owns,
 * such as the result of a create call; a borrowed pointer, like the one from cairo_get_target,
 * needs its own reference first.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace mirabo {

// Owning handles for cairo's reference-counted objects.
struct CairoSurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct CairoScaledFontRelease {
  void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};
struct CairoFontFaceRelease {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
struct CairoFontOptionsRelease {
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using ContextHandle = std::unique_ptr<cairo_t, CairoContextRelease>;
using ScaledFontHandle = std::unique_ptr<cairo_scaled_font_t, CairoScaledFontRelease>;
using FontFaceHandle = std::unique_ptr<cairo_font_face_t, CairoFontFaceRelease>;
using FontOptionsHandle = std::unique_ptr<cairo_font_options_t, CairoFontOptionsRelease>;

}  // namespace mirabo
