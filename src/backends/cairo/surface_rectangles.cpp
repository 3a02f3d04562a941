/*
 * Draws exact pixels as cairo rectangles, gathering those of one colour into a single path that is
 * filled when the colour changes or the target goes. Until then nothing has reached the surface.
 */
#include "backends/cairo/surface_rectangles.h"

#include "backends/cairo/surface_pixels.h"

namespace mirabo {

SurfaceRectangles::SurfaceRectangles(cairo_surface_t* surface, SurfaceExtent extent)
    : m_cr(cairo_create(surface)), m_extent(extent) {
  cairo_set_antialias(m_cr.get(), CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(m_cr.get(), CAIRO_OPERATOR_SOURCE);
}

SurfaceRectangles::~SurfaceRectangles() {
  Fill();
  // Sent now rather than when the window's loop next sleeps.
  cairo_surface_flush(cairo_get_target(m_cr.get()));
}

void SurfaceRectangles::FillRect(int x, int y, int width, int height, uint32_t pixel) {
  int64_t left = x, columns = width, top = y, rows = height;
  if (!ClipSpan(left, columns, m_extent.width) || !ClipSpan(top, rows, m_extent.height)) return;
  // One path can have only one colour. Filling the old one first also keeps the newer rectangle on
  // top where the two overlap.
  if (m_pending && pixel != m_pixel) Fill();
  m_pixel = pixel;
  m_pending = true;
  cairo_rectangle(m_cr.get(), static_cast<double>(left), static_cast<double>(top), static_cast<double>(columns),
                  static_cast<double>(rows));
}

void SurfaceRectangles::Fill() {
  if (!m_pending) return;
  cairo_set_source_rgb(m_cr.get(), ((m_pixel >> 16) & 0xFF) / 255.0, ((m_pixel >> 8) & 0xFF) / 255.0,
                       (m_pixel & 0xFF) / 255.0);
  // cairo_fill also clears the path, so the next colour starts with an empty one.
  cairo_fill(m_cr.get());
  m_pending = false;
}

}  // namespace mirabo
