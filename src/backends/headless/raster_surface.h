#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "backends/cairo/cairo_handles.h"
#include "backends/headless/headless_window_system.h"

namespace mirabo {

// A client area kept as an image, as the screen would keep it between ticks.
class RasterSurface : public ClientSurface {
 public:
  void Resize(int width, int height) override;
  std::unique_ptr<DeviceContext> OpenDC() override;

  // Writes the picture as it stands, whole or not at all; false with the
  // reason when it cannot be made or written.
  bool SavePng(const std::string& path, std::string& reason) const;
  cairo_surface_t* surface() const { return m_surface.get(); }

 private:
  SurfaceHandle m_surface;
};

}  // namespace mirabo
