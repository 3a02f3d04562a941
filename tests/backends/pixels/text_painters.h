#pragma once

// Painters for a pixel buffer's text in tests: one of plain blocks, and one
// that paints what cairo's context draws, so a buffer's picture can equal a
// cairo image's, text and all.
#include <cairo.h>

#include <cmath>
#include <string>

#include "backends/cairo/cairo_dc.h"
#include "backends/cairo/cairo_fonts.h"
#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/surface_pixels.h"
#include "backends/pixels/text_painter.h"

namespace mirabo::test {

// Each byte a black block kWidth wide, the lower half of a cell kHeight tall.
class BlockTextPainter final : public TextPainter {
 public:
  static constexpr int kWidth = 6;
  static constexpr int kHeight = 10;

  int MeasureWidth(const std::string& text, const FontDescription& /*font*/) override {
    return kWidth * static_cast<int>(text.size());
  }
  int CellHeight(const FontDescription& /*font*/) override { return kHeight; }
  void PaintText(PixelTarget& cell, const std::string& text, const FontDescription& /*font*/,
                 COLORREF /*cellColor*/) override {
    for (size_t i = 0; i < text.size(); ++i) {
      cell.FillRect(static_cast<int>(i) * kWidth + 1, kHeight / 2, kWidth - 2, kHeight / 2, 0);
    }
  }
};

// The cell cairo's context draws, copied pixel by pixel.
class CairoTextPainter final : public TextPainter {
 public:
  int MeasureWidth(const std::string& text, const FontDescription& font) override {
    SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    return CairoDeviceContext(image.get(), kStandardLogPixels).MeasureTextWidth(text, font);
  }
  int CellHeight(const FontDescription& font) override {
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(CachedScaledFont(font, kStandardLogPixels), &extents);
    return static_cast<int>(std::lround(extents.ascent)) + static_cast<int>(std::lround(extents.descent));
  }
  void PaintText(PixelTarget& cell, const std::string& text, const FontDescription& font,
                 COLORREF cellColor) override {
    SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cell.Width(), cell.Height()));
    CairoDeviceContext(image.get(), kStandardLogPixels).DrawTextCell(0, 0, text, font, cellColor);
    SurfacePixels pixels(image.get());
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) cell.Set(x, y, pixels.Row(y)[x] & 0xFFFFFF);
    }
  }
};

}  // namespace mirabo::test
