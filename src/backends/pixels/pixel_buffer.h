#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/pixels/pixel_target.h"
#include "platform/colorref.h"
#include "platform/rect.h"

namespace mirabo {

// A picture in plain memory, top row first, each pixel a COLORREF with full
// alpha: 0xFFBBGGRR. Stored little-endian, its bytes are R, G, B, A, the
// order of a browser's ImageData, so a page shows the memory as it is.
struct PixelBuffer {
  PixelBuffer() = default;
  // Every pixel black.
  PixelBuffer(int width, int height);

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// The buffer's pixel for a colour.
constexpr uint32_t BufferPixelOf(COLORREF color) { return (color & 0x00FFFFFFu) | 0xFF000000u; }

// A buffer as a target of the exact rules, noting the box of what it wrote.
class BufferPixels final : public PixelTarget {
 public:
  explicit BufferPixels(PixelBuffer& buffer) : m_buffer(buffer) {}

  int Width() const override { return m_buffer.width; }
  int Height() const override { return m_buffer.height; }
  void Set(int x, int y, uint32_t pixel) override;
  void FillRect(int x, int y, int width, int height, uint32_t pixel) override;

  // The box around every pixel written since it was last taken; empty
  // (all zero) when none was.
  Rect TakeChangedRect();

 private:
  void NoteChanged(int left, int top, int right, int bottom);

  PixelBuffer& m_buffer;
  Rect m_changed;
};

}  // namespace mirabo
