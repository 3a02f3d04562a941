/*
 * Measures and paints text with a 2D canvas of the browser, called from C++ through EM_JS
 * functions. The three painter methods call canvas_text_ready first, because the other JavaScript
 * functions use the context and the font metrics it leaves on Module. CssFont turns a description
 * into the font string for measuring and painting alike, so both work from the same glyphs.
 * Painting brings the glyphs' alpha back into m_coverage and blends the cell's pixels from it.
 */
#include "backends/web/canvas_text_painter.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace mirabo {
namespace {

// One scratch canvas for every call, its context kept for reading back; and
// the font's ascent and descent, from the letters' own where a browser does
// not give the font's.
EM_JS(void, canvas_text_ready, (), {
  if (Module.textContext) return;
  const canvas = document.createElement("canvas");
  Module.textContext = canvas.getContext("2d", {willReadFrequently: true});
  Module.fontMetrics = (context) => {
    const metrics = context.measureText("Hg");
    return metrics.fontBoundingBoxAscent !== undefined
        ? [metrics.fontBoundingBoxAscent, metrics.fontBoundingBoxDescent]
        : [metrics.actualBoundingBoxAscent, metrics.actualBoundingBoxDescent];
  };
});

// The context is shared by every call, so the font is set anew each time. The width is rounded to
// the nearest pixel: 41.4 gives 41.
EM_JS(int, canvas_text_width, (const char* text, const char* font), {
  const context = Module.textContext;
  context.font = UTF8ToString(font);
  return Math.round(context.measureText(UTF8ToString(text)).width);
});

// Rounded up so that a fractional ascent and descent still fit the cell: 11.8 + 2.7 gives 15.
EM_JS(int, canvas_text_height, (const char* font), {
  const context = Module.textContext;
  context.font = UTF8ToString(font);
  const [ascent, descent] = Module.fontMetrics(context);
  return Math.ceil(ascent + descent);
});

// The glyphs' alpha, one byte a pixel of the width x height cell, into `coverage`.
EM_JS(void, canvas_text_coverage, (const char* text, const char* font, int width, int height, uint8_t* coverage), {
  const context = Module.textContext;
  const canvas = context.canvas;
  if (canvas.width < width || canvas.height < height) {
    // The canvas only grows, and a larger one serves smaller cells. Setting its size resets the
    // context's state, so the font, fill and baseline have to be set after this.
    canvas.width = Math.max(canvas.width, width);
    canvas.height = Math.max(canvas.height, height);
  }
  context.clearRect(0, 0, width, height);
  context.font = UTF8ToString(font);
  context.fillStyle = "#000";
  context.textBaseline = "alphabetic";
  const words = UTF8ToString(text);
  context.fillText(words, 0, Module.fontMetrics(context)[0]);
  const rgba = context.getImageData(0, 0, width, height).data;
  for (let i = 0; i < width * height; ++i) HEAPU8[coverage + i] = rgba[i * 4 + 3];
});

// The cell's channel toward black by the glyph's coverage, rounded.
uint32_t Darkened(uint32_t channel, uint32_t coverage) { return (channel * (255 - coverage) + 127) / 255; }

}  // namespace

// The height's sign is dropped, a height of 0 becomes 13 and a weight of 0 or less becomes 400.
// Height -16, weight 700 and face Arial give: 700 16px "Arial", "Liberation Sans", Arimo,
// sans-serif.
std::string CssFont(const FontDescription& font) {
  const int height = font.height < 0 ? -font.height : font.height;
  std::string css = font.italic ? "italic " : "";
  css += std::to_string(font.weight > 0 ? font.weight : 400) + " " + std::to_string(height > 0 ? height : 13) + "px ";
  if (!font.faceName.empty()) css += "\"" + font.faceName + "\", ";
  return css + "\"Liberation Sans\", Arimo, sans-serif";
}

int CanvasTextPainter::MeasureWidth(const std::string& text, const FontDescription& font) {
  canvas_text_ready();
  return canvas_text_width(text.c_str(), CssFont(font).c_str());
}

int CanvasTextPainter::CellHeight(const FontDescription& font) {
  canvas_text_ready();
  return canvas_text_height(CssFont(font).c_str());
}

// The blend starts from `cellColor`, not from the cell's present pixels, and pixels without
// coverage are left untouched, so the background matches only if the cell already holds that
// colour. A channel of 200 under coverage 128 becomes (200 * 127 + 127) / 255 = 100.
void CanvasTextPainter::PaintText(PixelTarget& cell, const std::string& text, const FontDescription& font,
                                  COLORREF cellColor) {
  const int width = cell.Width(), height = cell.Height();
  if (width <= 0 || height <= 0) return;
  canvas_text_ready();
  // Sized before the call, since the JavaScript writes width * height bytes straight to this
  // address.
  m_coverage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  canvas_text_coverage(text.c_str(), CssFont(font).c_str(), width, height, m_coverage.data());
  const uint32_t cellPixel = PixelOf(cellColor);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t coverage = m_coverage[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (coverage == 0) continue;
      cell.Set(x, y,
               Darkened(cellPixel >> 16 & 0xFF, coverage) << 16 | Darkened(cellPixel >> 8 & 0xFF, coverage) << 8 |
                   Darkened(cellPixel & 0xFF, coverage));
    }
  }
}

}  // namespace mirabo
