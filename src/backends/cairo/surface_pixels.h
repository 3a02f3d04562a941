#pragma once

#include <cairo.h>

#include <cstdint>

#include "backends/pixels/pixel_target.h"

namespace mirabo {

// Direct access to the pixels of a 32-bit image surface, for drawing that must
// be exact to the pixel. Cairo is flushed on construction and told about the
// changes on destruction, so cairo drawing before and after stays coherent.
// Writes outside the surface are dropped; any other kind of surface has no
// pixels at all.
class SurfacePixels final : public PixelTarget {
 public:
  explicit SurfacePixels(cairo_surface_t* surface);
  ~SurfacePixels() override;
  SurfacePixels(const SurfacePixels&) = delete;
  SurfacePixels& operator=(const SurfacePixels&) = delete;

  int Width() const override { return m_width; }
  int Height() const override { return m_height; }

  uint32_t* Row(int y) { return reinterpret_cast<uint32_t*>(m_data + static_cast<long>(y) * m_stride); }
  void Set(int x, int y, uint32_t pixel) override {
    if (Contains(x, y)) Row(y)[x] = pixel | kOpaque;
  }
  void FillRect(int x, int y, int width, int height, uint32_t pixel) override;

  // Full alpha, so an ARGB32 surface gets opaque pixels too.
  static constexpr uint32_t kOpaque = 0xFF000000u;

 private:
  cairo_surface_t* m_surface;
  unsigned char* m_data = nullptr;
  int m_stride = 0;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace mirabo
