#pragma once

#include <string>
#include <vector>

#include "backends/pixels/text_painter.h"

namespace mirabo {

// Text drawn by the page's canvas in the browser's own fonts: the glyphs are
// filled in black on a scratch canvas, and their coverage blends the cell's
// colour toward black. A face the browser lacks falls back to a
// metric-compatible one, then to its sans-serif; a positive height (a cell
// height in Windows) is taken as the character height.
class CanvasTextPainter : public TextPainter {
 public:
  int MeasureWidth(const std::string& text, const FontDescription& font) override;
  int CellHeight(const FontDescription& font) override;
  void PaintText(PixelTarget& cell, const std::string& text, const FontDescription& font,
                 COLORREF cellColor) override;

 private:
  std::vector<uint8_t> m_coverage;  // one byte a pixel of the cell
};

// The CSS font for a description, as the canvas takes it.
std::string CssFont(const FontDescription& font);

}  // namespace mirabo
