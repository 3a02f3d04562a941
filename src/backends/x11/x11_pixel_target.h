#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "backends/cairo/pixel_target.h"

namespace mirabo {

// The exact pixels of a saver window as core X rectangles: runs of one
// colour go out in one request when the colour changes or the object goes.
// Cheaper for both sides than cairo's paths, and the same pixels. The window
// must have a TrueColor visual.
class X11PixelTarget final : public PixelTarget {
 public:
  // `surface` is cairo's surface of the same window: its drawing is sent
  // before ours, so that the order of the two stays as called.
  X11PixelTarget(Display* display, Drawable drawable, GC gc, const Visual& visual, cairo_surface_t* surface,
                 SurfaceExtent extent);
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

  Display* m_display;
  Drawable m_drawable;
  GC m_gc;
  const Visual& m_visual;
  cairo_surface_t* m_surface;
  SurfaceExtent m_extent;
  std::vector<XRectangle> m_rectangles;
  uint32_t m_pixel = 0;
};

}  // namespace mirabo
