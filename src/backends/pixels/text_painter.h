#pragma once

#include <string>

#include "backends/pixels/pixel_target.h"
#include "platform/colorref.h"
#include "platform/device_context.h"

namespace mirabo {

// Text for a pixel buffer, from whatever font the buffer's host has (a
// browser draws it with its own). The buffer's context fills the cell; the
// painter then sets the glyphs' pixels.
class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // How wide the text's cell is in `font`, in pixels.
  virtual int MeasureWidth(const std::string& text, const FontDescription& font) = 0;
  // How tall a cell of `font` is, in pixels.
  virtual int CellHeight(const FontDescription& font) = 0;
  // Black text on a cell already filled with `cellColor`, into `cell`,
  // whose (0, 0) is the cell's top-left corner and which drops what falls
  // outside the cell or the buffer.
  virtual void PaintText(PixelTarget& cell, const std::string& text, const FontDescription& font,
                         COLORREF cellColor) = 0;
};

}  // namespace mirabo
