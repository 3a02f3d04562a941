#pragma once

#include <cstdint>

#include "platform/colorref.h"

namespace mirabo {

// A pixel of a target as 0x00RRGGBB; the high byte of a COLORREF
// (palette-relative or not) does not change what is drawn.
constexpr uint32_t PixelOf(COLORREF color) {
  return uint32_t{RedOf(color)} << 16 | uint32_t{GreenOf(color)} << 8 | BlueOf(color);
}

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

// Clips [start, start + length) to [0, limit); false when nothing is left.
bool ClipSpan(int64_t& start, int64_t& length, int64_t limit);

// Clips one axis of a copy of `length` pixels from `source` to `target` to
// both pictures, moving the other start along; false when nothing is left.
bool ClipCopyAxis(int64_t& source, int64_t& target, int64_t& length, int64_t sourceLimit, int64_t targetLimit);

}  // namespace mirabo
