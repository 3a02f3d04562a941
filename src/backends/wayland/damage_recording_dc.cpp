#include "backends/wayland/damage_recording_dc.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backends/cairo/cairo_fonts.h"

namespace mirabo {

namespace {

int Clamped(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

// Kept in 64 bits until clipped: the saver's coordinates may be anywhere.
void DamageRecordingDC::Note(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  m_damage.Add(Rect{Clamped(left), Clamped(top), Clamped(right), Clamped(bottom)});
}

void DamageRecordingDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  m_inner->FillSolidRect(x, y, width, height, color);
  Note(x, y, int64_t{x} + width, int64_t{y} + height);
}

void DamageRecordingDC::DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) {
  m_inner->DrawLine(x0, y0, x1, y1, width, color);
  // A pen reaches at most its width past the ends, round caps included.
  const int64_t reach = std::max(width, 1);
  Note(int64_t{std::min(x0, x1)} - reach, int64_t{std::min(y0, y1)} - reach, int64_t{std::max(x0, x1)} + reach + 1,
       int64_t{std::max(y0, y1)} + reach + 1);
}

void DamageRecordingDC::DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                                     COLORREF cellColor) {
  m_inner->DrawTextCell(x, y, text, font, cellColor);
  // The cell's height is the font's, as the cairo context sizes it; glyphs
  // that reach below it are rare, so the surface's height covers any font
  // whose extents are unknown.
  int64_t height = m_surfaceHeight;
  if (cairo_scaled_font_t* scaled = CachedScaledFont(font, GetLogPixelsY())) {
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled, &extents);
    height = std::lround(extents.ascent) + std::lround(extents.descent) + 1;
  }
  const int64_t width = MeasureTextWidth(text, font);
  Note(x, y, int64_t{x} + width, int64_t{y} + height);
}

void DamageRecordingDC::DrawBitmapResource(int resourceId, int x, int y, int width, int height) {
  m_inner->DrawBitmapResource(resourceId, x, y, width, height);
  Note(x, y, int64_t{x} + width, int64_t{y} + height);
}

}  // namespace mirabo
