#pragma once

#include <string>

#include "backends/headless/trace_event.h"
#include "platform/device_context.h"

namespace mirabo {

// A device context that draws nothing and records what is drawn: segments
// with their width and colour, text, logo copies and fills.
class RecordingDeviceContext : public DeviceContext {
 public:
  explicit RecordingDeviceContext(TraceSink& sink, int logPixelsY = kStandardLogPixels);

  void FillSolidRect(int x, int y, int width, int height, COLORREF color) override;
  void DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) override;
  void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                    COLORREF cellColor) override;
  // No font is rendered: an estimate from the font's height, in the
  // proportions of a bold italic sans face (17/32 of the height a character).
  int MeasureTextWidth(const std::string& text, const FontDescription& font) override;
  // Only the logo is recorded: it is the one bitmap the program carries.
  void DrawBitmapResource(int resourceId, int x, int y, int width, int height) override;
  int GetLogPixelsY() override { return m_logPixelsY; }

 private:
  TraceSink& m_sink;
  int m_logPixelsY;
};

}  // namespace mirabo
