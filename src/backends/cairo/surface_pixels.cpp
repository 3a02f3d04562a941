/*
 * Writes straight into the memory of a cairo image: the constructor flushes and takes the buffer,
 * the destructor reports the change, and cairo's own drawing belongs before or after that span.
 */
#include "backends/cairo/surface_pixels.h"

#include <algorithm>

namespace mirabo {

SurfacePixels::SurfacePixels(cairo_surface_t* surface) : m_surface(surface) {
  // Each early return leaves the size at 0 by 0 and m_data null, so the destructor marks nothing.
  if (surface == nullptr || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return;
  cairo_surface_flush(surface);
  m_data = cairo_image_surface_get_data(surface);
  if (m_data == nullptr) return;
  m_stride = cairo_image_surface_get_stride(surface);
  m_width = cairo_image_surface_get_width(surface);
  m_height = cairo_image_surface_get_height(surface);
}

SurfacePixels::~SurfacePixels() {
  if (m_data != nullptr) cairo_surface_mark_dirty(m_surface);
}

void SurfacePixels::FillRect(int x, int y, int width, int height, uint32_t pixel) {
  // In 64 bits, since x + width can pass INT_MAX.
  int64_t left = x, columns = width, top = y, rows = height;
  if (!ClipSpan(left, columns, m_width) || !ClipSpan(top, rows, m_height)) return;
  for (int64_t row = top; row < top + rows; ++row) {
    uint32_t* line = Row(static_cast<int>(row)) + left;
    std::fill(line, line + columns, pixel | kOpaque);
  }
}

}  // namespace mirabo
