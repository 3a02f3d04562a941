/*
 * Draws into a PixelBuffer. Every write goes through m_pixels, which clips it and notes the
 * changed box. Lines are handed to one of two rules by width, text to the TextPainter through a
 * view limited to its cell, and bitmaps are copied from the decoded resources. COLORREFs are
 * converted with PixelOf on the way in, while bitmap pixels already have the target's layout.
 */
#include "backends/pixels/pixel_buffer_dc.h"

#include <cstdint>

#include "backends/pixels/bitmap_resources.h"
#include "backends/pixels/thin_line.h"
#include "backends/pixels/wide_line_rule.h"

namespace mirabo {

namespace {

// A text cell's part of a target: coordinates from the cell's corner, and
// writes outside the cell dropped, so a painter cannot stray from it.
class CellPixels final : public PixelTarget {
 public:
  CellPixels(PixelTarget& whole, int left, int top, int width, int height)
      : m_whole(whole), m_left(left), m_top(top), m_width(width), m_height(height) {}

  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  void Set(int x, int y, uint32_t pixel) override {
    // Tested in cell coordinates before the shift: a pixel outside the cell may still lie inside
    // the whole target, which would not stop it.
    if (Contains(x, y)) m_whole.Set(m_left + x, m_top + y, pixel);
  }
  void FillRect(int x, int y, int width, int height, uint32_t pixel) override {
    int64_t left = x, columns = width, top = y, rows = height;
    // Clipped to the cell first, then moved by its corner. The whole target clips again, for a
    // cell that hangs over its edge.
    if (!ClipSpan(left, columns, m_width) || !ClipSpan(top, rows, m_height)) return;
    m_whole.FillRect(static_cast<int>(m_left + left), static_cast<int>(m_top + top), static_cast<int>(columns),
                     static_cast<int>(rows), pixel);
  }

 private:
  PixelTarget& m_whole;
  int m_left, m_top, m_width, m_height;
};

}  // namespace

PixelBufferDC::PixelBufferDC(PixelBuffer& buffer, TextPainter& painter, int logPixelsY)
    : m_buffer(buffer), m_pixels(buffer), m_painter(painter), m_logPixelsY(logPixelsY) {}

void PixelBufferDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  m_pixels.FillRect(x, y, width, height, PixelOf(color));
}

void PixelBufferDC::DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) {
  // Widths of zero and below count as thin too.
  if (width <= 1) {
    DrawThinLine(m_pixels, x0, y0, x1, y1, PixelOf(color));
  } else {
    DrawWideLineRule(m_pixels, x0, y0, x1, y1, width, PixelOf(color));
  }
}

void PixelBufferDC::DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                                 COLORREF cellColor) {
  // The same measure MeasureTextWidth returns, so a caller who places text by that width gets a
  // cell of exactly that size.
  const int width = m_painter.MeasureWidth(text, font);
  const int height = m_painter.CellHeight(font);
  int64_t left = x, columns = width, top = y, rows = height;
  // Serves only to skip a cell wholly off the buffer. The clipped spans are not used afterwards:
  // the painter gets the full cell, so text that is partly visible keeps its layout. With x = -10,
  // the cell's column 10 lands on buffer column 0.
  if (!ClipSpan(left, columns, m_buffer.width) || !ClipSpan(top, rows, m_buffer.height)) return;
  // The background comes first, since the text is painted over it.
  m_pixels.FillRect(x, y, width, height, PixelOf(cellColor));
  CellPixels cell(m_pixels, x, y, width, height);
  m_painter.PaintText(cell, text, font, cellColor);
}

int PixelBufferDC::MeasureTextWidth(const std::string& text, const FontDescription& font) {
  return m_painter.MeasureWidth(text, font);
}

void PixelBufferDC::DrawBitmapResource(int resourceId, int x, int y, int width, int height) {
  const BmpImage* bitmap = FindBitmapResource(resourceId);
  // An id without a bitmap, or a logo that could not be decoded, draws nothing.
  if (bitmap == nullptr) return;
  int64_t fromX = 0, fromY = 0, toX = x, toY = y, columns = width, rows = height;
  // Each axis is clipped against bitmap and buffer together, so the loops below can use At, which
  // does no bounds check of its own. The copy is never scaled: a size larger than the bitmap does
  // not stretch it.
  if (!ClipCopyAxis(fromX, toX, columns, bitmap->width, m_buffer.width) ||
      !ClipCopyAxis(fromY, toY, rows, bitmap->height, m_buffer.height)) {
    return;
  }
  for (int64_t row = 0; row < rows; ++row) {
    for (int64_t column = 0; column < columns; ++column) {
      m_pixels.Set(static_cast<int>(toX + column), static_cast<int>(toY + row),
                   bitmap->At(static_cast<int>(fromX + column), static_cast<int>(fromY + row)));
    }
  }
}

}  // namespace mirabo
