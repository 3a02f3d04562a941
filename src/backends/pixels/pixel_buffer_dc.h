// Pixel buffer backend: the saver's drawing into plain memory, for a host that
// shows a buffer of pixels (the browser's canvas, which antialiases every line
// it strokes itself).
//
// Implements:
// - device context (PixelBufferDC, here): fills, the logo and 1-pixel lines as
//   the cairo backend draws them, to the pixel
// - wider lines (wide_line_rule.h): round caps, centred on the pixel centres, no
//   antialiasing, by a distance rule in integers
// - text through the host's TextPainter: the cell filled here, the glyphs the host's
// - the changed rectangle since last asked, so the host shows only that
//
// Does differently from the cairo backend:
// - wide lines: cairo's rasteriser decides centres lying exactly on the outline its
//   own way, and approximates the caps by polygons; a few edge pixels differ
//   (the figures are in the wide-line rule's test)
// - text: whatever the host's painter gives

#pragma once

#include <string>

#include "backends/pixels/pixel_buffer.h"
#include "backends/pixels/text_painter.h"
#include "platform/device_context.h"
#include "platform/rect.h"

namespace mirabo {

// A device context drawing into a PixelBuffer (pixels 0xFFBBGGRR: R, G, B, A
// bytes in memory on a little-endian machine, the browser's ImageData order).
// The buffer and the painter stay the caller's and must outlive the context.
class PixelBufferDC final : public DeviceContext {
 public:
  PixelBufferDC(PixelBuffer& buffer, TextPainter& painter, int logPixelsY);

  void FillSolidRect(int x, int y, int width, int height, COLORREF color) override;
  void DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) override;
  void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                    COLORREF cellColor) override;
  int MeasureTextWidth(const std::string& text, const FontDescription& font) override;
  void DrawBitmapResource(int resourceId, int x, int y, int width, int height) override;
  int GetLogPixelsY() override { return m_logPixelsY; }

  // The box around every pixel the calls wrote since it was last taken;
  // empty (all zero) when none was.
  Rect TakeChangedRect() { return m_pixels.TakeChangedRect(); }

 private:
  PixelBuffer& m_buffer;
  BufferPixels m_pixels;
  TextPainter& m_painter;
  int m_logPixelsY;
};

}  // namespace mirabo
