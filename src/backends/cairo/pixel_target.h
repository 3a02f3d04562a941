#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace mirabo {

// Where drawing that must be exact to the pixel lands: straight into an
// image's memory, or as pixel-aligned rectangles on any other surface (an X
// window). Pixels are 0x00RRGGBB; writes outside the size are dropped.
class PixelTarget {
 public:
  virtual ~PixelTarget() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
  virtual void Set(int x, int y, uint32_t pixel) = 0;
  // The part of the rectangle inside the target; nothing for an empty or
  // negative size.
  virtual void FillRect(int x, int y, int width, int height, uint32_t pixel) = 0;
};

// The size of a surface: an image's own, or the one given for any other kind.
struct SurfaceExtent {
  int width = 0;
  int height = 0;
};

// The fitting target for `surface`, which keeps `extent` as its size.
std::unique_ptr<PixelTarget> OpenPixelTarget(cairo_surface_t* surface, SurfaceExtent extent);

}  // namespace mirabo
