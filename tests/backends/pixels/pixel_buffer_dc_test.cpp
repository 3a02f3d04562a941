// The pixel buffer's context against cairo's image, call by call: the same
// pixels, in the buffer's byte order, clipped without wrapping, and the box
// of what changed.
#include "backends/pixels/pixel_buffer_dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "backends/cairo/cairo_dc.h"
#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/surface_pixels.h"
#include "backends/pixels/bitmap_resources.h"
#include "buffer_rgb.h"
#include "case_names.h"
#include "text_painters.h"

namespace mirabo {
namespace {

// Draws the same calls through a cairo context and a pixel buffer context and compares the
// pictures, then checks the buffer alone for its memory layout, its text cells and its changed
// rectangle. The cairo cases each hand a drawing function to Both, and Differing then reads back
// the two pictures. The changed rectangle grows from call to call inside the context until
// TakeChangedRect hands it over and empties it, so setup that draws must take it before a test
// measures its own.
constexpr COLORREF kSky = 0x00FFD7BE;  // the saver's background, 190,215,255
constexpr COLORREF kRed = 0x000000FF;
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// Both contexts on a background, to be given the same calls.
class PixelBufferDcTest : public testing::Test {
 protected:
  PixelBufferDcTest()
      : m_image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)),
        m_cairo(m_image.get(), kStandardLogPixels),
        m_buffer(kWidth, kHeight),
        m_dc(m_buffer, m_painter, kStandardLogPixels) {
    // Differing looks at every pixel, also those no call touches, so both pictures need the same
    // opaque start.
    Both([](DeviceContext& dc) { dc.FillSolidRect(0, 0, kWidth, kHeight, kSky); });
    // The background fill marked the whole buffer as changed; left in place, it would hide the box
    // of a test's own calls.
    m_dc.TakeChangedRect();
  }

  void Both(const std::function<void(DeviceContext&)>& draw) {
    draw(m_cairo);
    draw(m_dc);
  }

  // The pixels where the buffer differs from cairo's image.
  int Differing() {
    // The count stops at six, so only zero is an exact result. Each mismatch also fails an
    // expectation that names its pixel.
    SurfacePixels pixels(m_image.get());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const uint32_t stored = m_buffer.At(x, y);
        // Cairo leaves the top byte of an RGB24 pixel undefined, hence the mask, while the
        // buffer's must be 0xFF. The background, stored as 0xFFFFD7BE, becomes 0xBED7FF for the
        // comparison.
        const bool same = (pixels.Row(y)[x] & 0xFFFFFF) == test::RgbOfBufferPixel(stored) && stored >> 24 == 0xFF;
        EXPECT_TRUE(same) << x << "," << y;
        differing += !same;
        if (differing > 5) return differing;
      }
    }
    return differing;
  }

  // Members are built in this order: the image must precede its context, and the buffer and
  // painter must precede m_dc, which is given both.
  SurfaceHandle m_image;
  CairoDeviceContext m_cairo;
  PixelBuffer m_buffer;
  test::BlockTextPainter m_painter;
  PixelBufferDC m_dc;
};

struct DrawingCase {
  const char* label;
  std::function<void(DeviceContext&)> draw;
  friend void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.label; }
};

// The fixture is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PixelBufferDcCairoTest : public PixelBufferDcTest, public testing::WithParamInterface<DrawingCase> {};

TEST_P(PixelBufferDcCairoTest, SetsThePixelsCairoSets) {
  Both(GetParam().draw);
  EXPECT_EQ(Differing(), 0);
}

// Lines and fills across each edge, where a row that wrapped would show on
// the next, wide lines whose pixels no tie decides, the logo clipped.
INSTANTIATE_TEST_SUITE_P(
    Calls, PixelBufferDcCairoTest,
    testing::Values(
        DrawingCase{"ThinLinesInEveryDirection",
                    [](DeviceContext& dc) {
                      // The ends stay within x 70 to 126 and y 20 to 80, so clipping plays no part
                      // here.
                      for (int dx = -30; dx <= 30; dx += 7) {
                        for (int dy = -30; dy <= 30; dy += 6) dc.DrawLine(100, 50, 100 + dx, 50 + dy, 1, kRed);
                      }
                    }},
        DrawingCase{"ThinLinesAcrossEachEdge",
                    [](DeviceContext& dc) {
                      dc.DrawLine(190, 40, 230, 41, 0, kRed);
                      dc.DrawLine(10, 40, -30, 45, 1, kRed);
                      dc.DrawLine(50, 5, 60, -20, 1, kRed);
                      dc.DrawLine(70, 95, 72, 130, 1, kRed);
                      // The x difference is 4294967295, too large for a 32-bit int, so this line
                      // catches arithmetic that is not widened.
                      dc.DrawLine(INT_MIN, 20, INT_MAX, 21, 1, kRed);
                    }},
        DrawingCase{"WideLinesAcrossEachEdge",
                    [](DeviceContext& dc) {
                      // An odd width puts the outline of a level line halfway between pixel
                      // centres: 3 pixels at y 40 reach 1.5 either way and take rows 39 to 41.
                      dc.DrawLine(180, 40, 260, 40, 3, kRed);
                      dc.DrawLine(20, 60, -60, 60, 5, kRed);
                      dc.DrawLine(50, 20, 50, -30, 3, kRed);
                      dc.DrawLine(90, 80, 90, 150, 7, kRed);
                      dc.DrawLine(-50, 30, 300, 30, 2, kRed);
                    }},
        DrawingCase{"FillsAcrossEachEdge",
                    [](DeviceContext& dc) {
                      dc.FillSolidRect(190, 10, 30, 5, kRed);
                      dc.FillSolidRect(-10, 20, 15, 5, kRed);
                      dc.FillSolidRect(40, -5, 10, 8, kRed);
                      dc.FillSolidRect(60, 97, 10, 8, kRed);
                      dc.FillSolidRect(80, 50, -5, 5, kRed);
                      // INT_MIN + INT_MAX is -1, so the rectangle is huge yet ends just before the
                      // surface.
                      dc.FillSolidRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kRed);
                    }},
        DrawingCase{"ThePaletteRelativeColourAsThePlainOne",
                    [](DeviceContext& dc) {
                      // The 0x02 in the top byte is the palette-relative flag. It must not reach
                      // the stored alpha, which Differing requires to be 0xFF, whether by fill,
                      // thin line or wide line.
                      dc.FillSolidRect(10, 10, 5, 5, 0x02336699);
                      dc.DrawLine(10, 30, 40, 35, 1, 0x02336699);
                      dc.DrawLine(10, 40, 40, 40, 3, 0x02336699);
                    }},
        DrawingCase{"TheLogoAndItsClippedParts",
                    [](DeviceContext& dc) {
                      // Whole first, ending at 180, 84; then cut at the left and bottom, then at
                      // the right and top.
                      dc.DrawBitmapResource(kLogoBitmapResource, 10, 10, 170, 74);
                      dc.DrawBitmapResource(kLogoBitmapResource, -5, 90, 170, 74);
                      dc.DrawBitmapResource(kLogoBitmapResource, 150, -30, 170, 74);
                      dc.DrawBitmapResource(kLogoBitmapResource, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
                      dc.DrawBitmapResource(130, 0, 0, 10, 10);
                    }}),
    test::LabelName());

// R, G, B, A in memory, as the browser's ImageData holds them.
TEST_F(PixelBufferDcTest, PixelsAreRedGreenBlueAndOpaqueInMemory) {
  m_dc.FillSolidRect(0, 0, 1, 1, 0x00332211);
  m_dc.DrawLine(1, 0, 3, 0, 1, 0x00665544);
  m_dc.DrawLine(5, 3, 5, 3, 2, 0x02998877);
  uint8_t bytes[4];
  std::memcpy(bytes, &m_buffer.pixels[0], 4);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0xFF}));
  // Pixel 2 is the middle of the line from 1 to 3, so the result does not depend on how its ends
  // are drawn.
  std::memcpy(bytes, &m_buffer.pixels[2], 4);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t>{0x44, 0x55, 0x66, 0xFF}));
  EXPECT_EQ(m_buffer.At(5, 3), 0xFF998877u);
}

// Text: the cell filled in its colour, the painter's glyphs on it, nothing
// outside the cell, and the painter's width.
TEST_F(PixelBufferDcTest, TextFillsItsCellAndThePainterDrawsInIt) {
  const FontDescription font;
  EXPECT_EQ(m_dc.MeasureTextWidth("abc", font), 3 * test::BlockTextPainter::kWidth);
  // The cell's rows 92 to 101, the glyphs' 97 to 101, past the right edge.
  m_dc.DrawTextCell(195, 92, "abc", font, kRed);
  EXPECT_EQ(m_buffer.At(195, 92), BufferPixelOf(kRed));
  // The first block starts one pixel into the cell, at 196, and fills its lower half.
  EXPECT_EQ(m_buffer.At(196, 99), BufferPixelOf(0));
  EXPECT_EQ(m_dc.TakeChangedRect(), (Rect{195, 92, kWidth, kHeight}));
  // The cell is 18 wide and would end at 213. A wrapped row would put its 13 surplus pixels at the
  // start of the next one, so the search begins below row 92 and covers 20 columns.
  for (int y = 93; y < kHeight; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(m_buffer.At(x, y), BufferPixelOf(kSky)) << x << "," << y;  // no wrap
  }
  m_dc.DrawTextCell(-100, -100, "abc", font, kRed);
  EXPECT_EQ(m_dc.TakeChangedRect(), Rect{});
}

// The changed rectangle is the box of the pixels the calls changed: on a
// background no call draws, each pixel touched changes.
TEST_F(PixelBufferDcTest, TheChangedRectangleIsTheBoxOfWhatChanged) {
  // Each inner list is one run of calls whose boxes must be joined. In the last, the right edge
  // 102 comes from the fill and the bottom 91 from the first line.
  const std::vector<std::function<void(DeviceContext&)>> sequences[] = {
      {[](DeviceContext& dc) { dc.FillSolidRect(10, 20, 5, 3, kRed); }},
      {[](DeviceContext& dc) { dc.DrawLine(30, 30, 40, 33, 1, kRed); }},
      {[](DeviceContext& dc) { dc.DrawLine(40, 33, 30, 30, 1, kRed); }},
      {[](DeviceContext& dc) { dc.DrawLine(30, 30, 40, 33, 2, kRed); }},
      {[](DeviceContext& dc) { dc.DrawLine(60, 60, 60, 60, 5, kRed); }},
      {[](DeviceContext& dc) { dc.DrawLine(190, 95, 260, 140, 3, kRed); }},
      {[](DeviceContext& dc) { dc.DrawBitmapResource(kLogoBitmapResource, 150, 60, 170, 74); }},
      {[](DeviceContext& dc) { dc.DrawTextCell(5, 5, "x", FontDescription{}, kRed); }},
      {[](DeviceContext& dc) { dc.DrawLine(5, 90, 20, 90, 1, kRed); },
       [](DeviceContext& dc) { dc.FillSolidRect(100, 3, 2, 2, kRed); },
       [](DeviceContext& dc) { dc.DrawLine(3, 3, 3, 3, 1, kRed); }},
  };
  for (const auto& calls : sequences) {
    const PixelBuffer before = m_buffer;
    for (const auto& call : calls) call(m_dc);
    // Starts inside out so that the first differing pixel sets all four sides. Right and bottom
    // are exclusive: the first fill gives 10, 20, 15, 23.
    Rect changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (m_buffer.At(x, y) == before.At(x, y)) continue;
        changed = {std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, x + 1),
                   std::max(changed.bottom, y + 1)};
      }
    }
    EXPECT_EQ(m_dc.TakeChangedRect(), changed);
    EXPECT_EQ(m_dc.TakeChangedRect(), Rect{});  // taken, it starts again
    // Assigned in place, because m_dc goes on drawing into this same object.
    m_buffer = PixelBuffer(kWidth, kHeight);
    m_dc.FillSolidRect(0, 0, kWidth, kHeight, kSky);
    m_dc.TakeChangedRect();
  }
}

TEST_F(PixelBufferDcTest, ReportsTheResolutionItWasGiven) {
  PixelBufferDC dc(m_buffer, m_painter, 144);
  EXPECT_EQ(dc.GetLogPixelsY(), 144);
}

}  // namespace
}  // namespace mirabo
