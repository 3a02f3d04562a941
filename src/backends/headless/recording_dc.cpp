/*
 * Turns each drawing call into one trace event and hands it to the sink before returning, so
 * events reach the sink in the order of the calls. Coordinates are passed on as given, without
 * clipping. Text is recorded without its font or cell colour, and its width is an estimate, so
 * results do not depend on the fonts installed.
 */
#include "backends/headless/recording_dc.h"

#include <algorithm>
#include <cstdlib>

#include "resource_ids.h"

namespace mirabo {

RecordingDeviceContext::RecordingDeviceContext(TraceSink& sink, int logPixelsY)
    : m_sink(sink), m_logPixelsY(logPixelsY) {}

void RecordingDeviceContext::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  TraceEvent event;
  event.kind = TraceEvent::Kind::kFill;
  event.values[0] = x;
  event.values[1] = y;
  event.values[2] = width;
  event.values[3] = height;
  event.color = color;
  m_sink.Record(event);
}

void RecordingDeviceContext::DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) {
  TraceEvent event;
  event.kind = TraceEvent::Kind::kLine;
  event.values[0] = x0;
  event.values[1] = y0;
  event.values[2] = x1;
  event.values[3] = y1;
  event.values[4] = width;
  event.color = color;
  m_sink.Record(event);
}

void RecordingDeviceContext::DrawBitmapResource(int resourceId, int x, int y, int /*width*/, int /*height*/) {
  // Any other id leaves no event at all. The copy's size is dropped as well: only the corner
  // reaches the trace.
  if (resourceId != IDB_LOGO) return;
  TraceEvent event;
  event.kind = TraceEvent::Kind::kLogo;
  event.values[0] = x;
  event.values[1] = y;
  m_sink.Record(event);
}

void RecordingDeviceContext::DrawTextCell(int x, int y, const std::string& text, const FontDescription& /*font*/,
                                          COLORREF /*cellColor*/) {
  TraceEvent event;
  event.kind = TraceEvent::Kind::kCaption;
  event.values[0] = x;
  event.values[1] = y;
  event.text = text;
  m_sink.Record(event);
}

int RecordingDeviceContext::MeasureTextWidth(const std::string& text, const FontDescription& font) {
  // The sign of the height is ignored, and 0 falls back to 16.
  const int height = font.height != 0 ? std::abs(font.height) : 16;
  // UTF-8 continuation bytes are no characters of their own.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  // Multiplying before dividing keeps the fraction until the end: four characters at height -16
  // give 4 * 16 * 17 / 32 = 34, and one gives 8, rounded down.
  return static_cast<int>(characters * height * 17 / 32);
}

}  // namespace mirabo
