/*
 * Resize makes the cairo image that OpenDC draws on and SavePng writes out, so it has to come
 * first; a later Resize replaces the picture with a new image.
 */
#include "backends/headless/raster_surface.h"

#include "backends/cairo/cairo_dc.h"
#include "backends/cairo/png_writer.h"

namespace mirabo {

void RasterSurface::Resize(int width, int height) {
  m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
}

std::unique_ptr<DeviceContext> RasterSurface::OpenDC() {
  return std::make_unique<CairoDeviceContext>(m_surface.get(), kStandardLogPixels);
}

bool RasterSurface::SavePng(const std::string& path, std::string& reason) const {
  return WritePng(m_surface.get(), path, reason);
}

}  // namespace mirabo
