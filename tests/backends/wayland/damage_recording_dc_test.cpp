/*
 * Draws through a recording device context onto an in-memory image and checks the boxes it leaves
 * in the damage list. The first test scans the image for changed pixels outside those boxes, one
 * drawing call at a time; the second compares the exact boxes. The list is declared before the
 * context that writes to it, so it outlives it.
 */
#include "backends/wayland/damage_recording_dc.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/cairo/cairo_dc.h"
#include "backends/cairo/cairo_handles.h"
#include "resource_ids.h"

namespace mirabo {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
// The fill colour 0x12, 0x34, 0x56 as an RGB24 pixel holds it, once the unused top byte is masked
// off.
constexpr uint32_t kBackground = 0x123456;

bool InDamage(const DamageList& damage, int x, int y) {
  for (const Rect& rect : damage.Rects()) {
    // Right and bottom are exclusive: a box {0, 0, 10, 10} holds x = 9 but not x = 10.
    if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return true;
  }
  return false;
}

struct DrawingCase {
  const char* name;
  int logPixelsY;
  std::function<void(DeviceContext&)> draw;
};

// Every pixel a call changes lies in the boxes noted for it: the compositor
// shows only those, and only they are copied into the other buffer.
TEST(DamageRecordingDcTest, EveryPixelDrawnLiesInTheDamage) {
  // The saver's caption is bold italic, whose glyphs lean past their advance.
  const FontDescription caption{-24, kFontWeightBold, true, 0, "Arial"};
  const DrawingCase cases[] = {
      {"fill", 96, [](DeviceContext& dc) { dc.FillSolidRect(10, 20, 30, 40, MakePaletteRgb(255, 0, 0)); }},
      {"thin line", 96, [](DeviceContext& dc) { dc.DrawLine(5, 190, 300, 7, 1, MakePaletteRgb(0, 255, 0)); }},
      {"wide line", 96, [](DeviceContext& dc) { dc.DrawLine(100, 100, 140, 60, 15, MakePaletteRgb(0, 0, 255)); }},
      {"wide dot", 96, [](DeviceContext& dc) { dc.DrawLine(50, 50, 50, 50, 9, MakePaletteRgb(0, 0, 255)); }},
      {"line from far off", 96, [](DeviceContext& dc) { dc.DrawLine(-4000, -3000, 60, 70, 3, MakePaletteRgb(9, 9, 9)); }},
      {"text", 96, [&caption](DeviceContext& dc) { dc.DrawTextCell(12, 150, "Stitching: gyp fff", caption, MakePaletteRgb(255, 255, 255)); }},
      {"text at 192 dpi", 192,
       [&caption](DeviceContext& dc) { dc.DrawTextCell(4, 4, "Qjy", caption, MakePaletteRgb(255, 255, 255)); }},
      {"logo", 96, [](DeviceContext& dc) { dc.DrawBitmapResource(IDB_LOGO, 140, 110, 170, 74); }},
  };
  for (const DrawingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight));
    DamageList damage(kWidth, kHeight);
    {
      DamageRecordingDC dc(std::make_unique<CairoDeviceContext>(surface.get(), c.logPixelsY), damage, kHeight);
      dc.FillSolidRect(0, 0, kWidth, kHeight, MakePaletteRgb(0x12, 0x34, 0x56));
      // The background fill notes the whole surface; left in the list, that box would cover every
      // pixel and the check could not fail.
      damage.Clear();
      c.draw(dc);
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    int changed = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
      // The stride counts bytes and may exceed four times the width, so the row is found before
      // the cast.
      const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < kWidth; ++x) {
        if ((row[x] & 0xFFFFFF) == kBackground) continue;
        ++changed;
        if (!InDamage(damage, x, y)) ++outside;
      }
    }
    // A call that drew nothing would pass the next check without testing anything.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0);
  }
}

TEST(DamageRecordingDcTest, TheDamageIsTheCallsBoxClippedToTheSurface) {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight));
  DamageList damage(kWidth, kHeight);
  DamageRecordingDC dc(std::make_unique<CairoDeviceContext>(surface.get(), 96), damage, kHeight);
  dc.FillSolidRect(300, 190, 100, 100, MakePaletteRgb(1, 2, 3));
  // The box reaches the full width past both ends, and one more at the exclusive edges: 200 - 4 =
  // 196 and 10 - 4 = 6, then 210 + 4 + 1 = 215 and 10 + 4 + 1 = 15.
  dc.DrawLine(200, 10, 210, 10, 4, MakePaletteRgb(1, 2, 3));
  dc.DrawBitmapResource(IDB_LOGO, -50, -20, 170, 74);
  dc.FillSolidRect(400, 10, 5, 5, MakePaletteRgb(1, 2, 3));  // off the surface: nothing
  EXPECT_EQ(damage.Rects(), (std::vector<Rect>{{300, 190, 320, 200}, {196, 6, 215, 15}, {0, 0, 120, 54}}));
}

}  // namespace
}  // namespace mirabo
