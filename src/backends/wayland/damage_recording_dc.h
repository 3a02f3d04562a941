#pragma once

#include <memory>
#include <string>

#include "backends/wayland/damage_list.h"
#include "platform/device_context.h"

namespace mirabo {

// A device context that draws through another and notes in `damage` the box
// of each call's pixels (clipped by the list to the surface): a line's box
// grown by its width, a fill, the text cell with its glyphs' ink, the logo.
// Only those boxes go to the compositor, and only they are copied between
// the surface's buffers.
class DamageRecordingDC final : public DeviceContext {
 public:
  DamageRecordingDC(std::unique_ptr<DeviceContext> inner, DamageList& damage, int surfaceHeight)
      : m_inner(std::move(inner)), m_damage(damage), m_surfaceHeight(surfaceHeight) {}

  void FillSolidRect(int x, int y, int width, int height, COLORREF color) override;
  void DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) override;
  void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                    COLORREF cellColor) override;
  int MeasureTextWidth(const std::string& text, const FontDescription& font) override {
    return m_inner->MeasureTextWidth(text, font);
  }
  void DrawBitmapResource(int resourceId, int x, int y, int width, int height) override;
  int GetLogPixelsY() override { return m_inner->GetLogPixelsY(); }

 private:
  void Note(int64_t left, int64_t top, int64_t right, int64_t bottom);

  std::unique_ptr<DeviceContext> m_inner;
  DamageList& m_damage;
  int m_surfaceHeight;
};

}  // namespace mirabo
