#include "backends/cairo/png_writer.h"

namespace mirabo {

bool WritePng(cairo_surface_t* surface, const std::string& path) {
  if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace mirabo
