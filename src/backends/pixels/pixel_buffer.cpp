/*
 * Writes pixels into a PixelBuffer and keeps the box of what changed. Set and FillRect clip to the
 * buffer, convert the colour to the stored byte order and then widen the box through NoteChanged.
 * TakeChangedRect hands the box over and starts a new one.
 */
#include "backends/pixels/pixel_buffer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace mirabo {

namespace {

// A target's 0x00RRGGBB as the buffer's 0xFFBBGGRR.
constexpr uint32_t StoredPixel(uint32_t pixel) {
  // Swaps red and blue and sets full alpha: 0x00112233 becomes 0xFF332211.
  return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

}  // namespace

// The pixel count reads the clamped members through this->, not the parameters of the same name,
// so a negative size gives an empty buffer.
PixelBuffer::PixelBuffer(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * static_cast<size_t>(this->height), BufferPixelOf(0)) {}

void BufferPixels::Set(int x, int y, uint32_t pixel) {
  if (!Contains(x, y)) return;
  m_buffer.pixels[static_cast<size_t>(y) * static_cast<size_t>(m_buffer.width) + static_cast<size_t>(x)] =
      StoredPixel(pixel);
  NoteChanged(x, y, x + 1, y + 1);
}

void BufferPixels::FillRect(int x, int y, int width, int height, uint32_t pixel) {
  // Clipped in 64 bits, so a rectangle whose far edge lies beyond int is still cut correctly.
  int64_t left = x, columns = width, top = y, rows = height;
  if (!ClipSpan(left, columns, m_buffer.width) || !ClipSpan(top, rows, m_buffer.height)) return;
  const uint32_t stored = StoredPixel(pixel);
  for (int64_t row = top; row < top + rows; ++row) {
    const auto start = m_buffer.pixels.begin() + static_cast<ptrdiff_t>(row * m_buffer.width + left);
    std::fill(start, start + static_cast<ptrdiff_t>(columns), stored);
  }
  NoteChanged(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + columns),
              static_cast<int>(top + rows));
}

Rect BufferPixels::TakeChangedRect() { return std::exchange(m_changed, Rect{}); }

void BufferPixels::NoteChanged(int left, int top, int right, int bottom) {
  // An empty box is replaced, not joined: its zeros would stretch the result to the top-left
  // corner. Right and bottom are exclusive, so one pixel gives a 1 x 1 box.
  if (m_changed.Width() <= 0 || m_changed.Height() <= 0) {
    m_changed = {left, top, right, bottom};
    return;
  }
  m_changed = {std::min(m_changed.left, left), std::min(m_changed.top, top), std::max(m_changed.right, right),
               std::max(m_changed.bottom, bottom)};
}

}  // namespace mirabo
