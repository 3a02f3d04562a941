#pragma once

#include <cairo.h>

#include <cstdint>

#include "backends/cairo/cairo_handles.h"
#include "backends/pixels/pixel_target.h"

namespace mirabo {

// Pixels of a surface without memory of its own (an X window): runs of one
// colour are collected as rectangles and filled at once, unblended and
// without antialiasing, when the colour changes or the object goes; then the
// surface is flushed.
class SurfaceRectangles final : public PixelTarget {
 public:
  SurfaceRectangles(cairo_surface_t* surface, SurfaceExtent extent);
  ~SurfaceRectangles() override;
  SurfaceRectangles(const SurfaceRectangles&) = delete;
  SurfaceRectangles& operator=(const SurfaceRectangles&) = delete;

  int Width() const override { return m_extent.width; }
  int Height() const override { return m_extent.height; }
  void Set(int x, int y, uint32_t pixel) override { FillRect(x, y, 1, 1, pixel); }
  void FillRect(int x, int y, int width, int height, uint32_t pixel) override;

 private:
  void Fill();

  ContextHandle m_cr;
  SurfaceExtent m_extent;
  uint32_t m_pixel = 0;
  bool m_pending = false;
};

}  // namespace mirabo
