#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "backends/pixels/pixel_target.h"

namespace mirabo {

// The exact pixels of a saver window as core X rectangles: runs of one
// colour go out in one request when the colour changes, the batch is full or
// the object goes. Cheaper for both sides than cairo's paths, and the same
// pixels. The window must have a TrueColor visual. Cairo's own drawing on the
// window is flushed by the context as soon as it is done, so requests keep
// the order of the calls without a cairo call per tick.
class X11PixelTarget final : public PixelTarget {
 public:
  X11PixelTarget(Display* display, Drawable drawable, GC gc, const Visual& visual, SurfaceExtent extent);
  ~X11PixelTarget() override;
  X11PixelTarget(const X11PixelTarget&) = delete;
  X11PixelTarget& operator=(const X11PixelTarget&) = delete;

  int Width() const override { return m_extent.width; }
  int Height() const override { return m_extent.height; }
  void Set(int x, int y, uint32_t pixel) override { FillRect(x, y, 1, 1, pixel); }
  void FillRect(int x, int y, int width, int height, uint32_t pixel) override;

  // Whether rectangles can be filled in exact colours on this visual.
  static bool Suits(const Visual& visual);

 private:
  void Send();
  unsigned long NativePixel(uint32_t rgb) const;

  // A tick's stitches fit many times over; kept inside the object, so that
  // collecting them allocates nothing.
  static constexpr size_t kBatch = 256;

  Display* m_display;
  Drawable m_drawable;
  GC m_gc;
  const Visual& m_visual;
  SurfaceExtent m_extent;
  std::array<XRectangle, kBatch> m_rectangles;
  size_t m_count = 0;
  uint32_t m_pixel = 0;
};

}  // namespace mirabo
