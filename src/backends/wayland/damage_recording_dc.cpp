#include "backends/wayland/damage_recording_dc.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backends/cairo/cairo_fonts.h"
#include "backends/cairo/utf8_text.h"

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
  const int64_t width = MeasureTextWidth(text, font);
  cairo_scaled_font_t* scaled = CachedScaledFont(font, GetLogPixelsY());
  if (scaled == nullptr) {
    // Without the font's extents the cell may be as high as the surface.
    Note(x, y, int64_t{x} + width, int64_t{y} + m_surfaceHeight);
    return;
  }
  // The cell as the cairo context sizes it, and the glyphs' ink, which an
  // italic face leans past the cell; a pixel more for the rasteriser.
  cairo_font_extents_t cell;
  cairo_scaled_font_extents(scaled, &cell);
  const int64_t ascent = std::lround(cell.ascent);
  const int64_t cellBottom = int64_t{y} + ascent + std::lround(cell.descent);
  cairo_text_extents_t ink;
  cairo_scaled_font_text_extents(scaled, DrawableUtf8(text).c_str(), &ink);
  const auto floor = [](double value) { return static_cast<int64_t>(std::floor(value)); };
  const auto ceil = [](double value) { return static_cast<int64_t>(std::ceil(value)); };
  Note(std::min<int64_t>(x, x + floor(ink.x_bearing) - 1), std::min<int64_t>(y, y + ascent + floor(ink.y_bearing) - 1),
       std::max<int64_t>(int64_t{x} + width, x + ceil(ink.x_bearing + ink.width) + 1),
       std::max<int64_t>(cellBottom, y + ascent + ceil(ink.y_bearing + ink.height) + 1));
}

void DamageRecordingDC::DrawBitmapResource(int resourceId, int x, int y, int width, int height) {
  m_inner->DrawBitmapResource(resourceId, x, y, width, height);
  Note(x, y, int64_t{x} + width, int64_t{y} + height);
}

}  // namespace mirabo
