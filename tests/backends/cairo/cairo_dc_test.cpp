/*
 * Draws through CairoDeviceContext onto an image surface in memory and reads the pixels back, so
 * lines, fills, bitmap copies and text are judged by what lands on the surface. The base fixture
 * owns the surface and the context and starts from a single background colour, against which
 * changes are found. Drawing objects follow a fixed order: create, select, draw, select the old
 * one back, delete. Several tests end by requiring that no created object is still alive.
 */
#include "backends/cairo/cairo_dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backends/cairo/bmp_image.h"
#include "backends/cairo/embedded_resources.h"
#include "case_names.h"

namespace mirabo {
namespace {

// Surface pixels are 0xRRGGBB, but a COLORREF has red in its low byte. A COLORREF of 0x0000FF is
// therefore read back as 0xFF0000.
constexpr uint32_t kSky = 0xBED7FF;  // the saver's background, 190,215,255
constexpr uint32_t kBlack = 0x000000;
// The only resource number these tests expect to load; 130 and 0 must give nothing.
constexpr int kLogoId = 131;
constexpr int kLogoWidth = 170;
constexpr int kLogoHeight = 74;

using Point = std::pair<int, int>;

// A window-sized surface filled with the background, and a context on it.
class CairoDcTest : public testing::Test {
 protected:
  // The context uses the surface's raw pointer. m_surface is declared before m_dc, so it is built
  // first and destroyed last; keep that order.
  explicit CairoDcTest(int width = 40, int height = 30)
      : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), m_dc(m_surface.get(), 96) {
    Fill(kSky);
  }

  // Writes the pixels directly, past cairo. The flush finishes pending drawing first, and the
  // dirty mark afterwards tells cairo that the memory has changed, so that it does not go on with
  // old contents.
  void Fill(uint32_t rgb) {
    cairo_surface_flush(m_surface.get());
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) Row(y)[x] = rgb;
    }
    cairo_surface_mark_dirty(m_surface.get());
  }

  int Width() const { return cairo_image_surface_get_width(m_surface.get()); }
  int Height() const { return cairo_image_surface_get_height(m_surface.get()); }

  // Flushes so that pending drawing is in memory before the read. The top byte of an RGB24 pixel
  // is unused and may hold anything, so it is masked off.
  uint32_t Pixel(int x, int y) {
    cairo_surface_flush(m_surface.get());
    return Row(y)[x] & 0xFFFFFF;
  }

  // Every pixel that is not the background any more.
  std::set<Point> Changed() {
    std::set<Point> changed;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        // Something drawn in the background colour itself does not show up here, so tests have to
        // draw in other colours.
        if (Pixel(x, y) != kSky) changed.insert({x, y});
      }
    }
    return changed;
  }

  // Counts exact matches only. When the count equals Changed().size(), everything drawn has this
  // one colour and no edge pixel was blended.
  int CountOf(uint32_t rgb) {
    int count = 0;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) count += Pixel(x, y) == rgb;
    }
    return count;
  }

  // Draws one line with a fresh pen and cleans up after itself.
  void Line(Point from, Point to, int width, COLORREF color = 0) {
    const DrawingObject pen = m_dc.CreateSolidPen(width, color);
    const DrawingObject old = m_dc.SelectObject(pen);
    m_dc.MoveTo(from.first, from.second);
    m_dc.LineTo(to.first, to.second);
    // The old pen goes back first, because deleting an object that is still selected is ignored
    // and would leave it alive.
    m_dc.SelectObject(old);
    m_dc.DeleteObject(pen);
  }

  // PatBlt paints with the selected brush, so a brush is selected just for the call and released
  // in the same order as the pen in Line.
  void FillRect(int x, int y, int width, int height, COLORREF color) {
    const DrawingObject brush = m_dc.CreateSolidBrush(color);
    const DrawingObject old = m_dc.SelectObject(brush);
    m_dc.PatBlt(x, y, width, height);
    m_dc.SelectObject(old);
    m_dc.DeleteObject(brush);
  }

  SurfaceHandle m_surface;
  CairoDeviceContext m_dc;

 private:
  uint32_t* Row(int y) {
    // The stride counts bytes, so the row offset is added to the byte pointer before the cast to
    // 32-bit pixels.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface.get()) +
                                       y * cairo_image_surface_get_stride(m_surface.get()));
  }
};

// Needs a logo that decodes, since the result is used without a check; EmbeddedLogoTest covers
// that case.
BmpImage EmbeddedLogo() { return *DecodeBmp(embedded::kLogoBmp, embedded::kLogoBmpSize); }

// --- 1-pixel lines ---------------------------------------------------------

struct ThinLineCase {
  const char* label;
  Point from;
  Point to;
  // The exact result: the start point belongs to it, the end point does not.
  std::set<Point> pixels;

  friend void PrintTo(const ThinLineCase& c, std::ostream* out) { *out << c.label; }
};

// CairoDcTest is already a testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class CairoDcThinLineTest : public CairoDcTest, public testing::WithParamInterface<ThinLineCase> {};

TEST_P(CairoDcThinLineTest, SetsExactlyThePixelsBeforeTheEndPoint) {
  Line(GetParam().from, GetParam().to, 1);
  EXPECT_EQ(Changed(), GetParam().pixels);
}

// Steep goes down five rows and two columns left: x is 10, 9.6, 9.2, 8.8 and 8.4, which rounds to
// 10, 10, 9, 9 and 8. On the 40 by 30 surface the last column is 39 and the last row 29, so
// WhollyBelow starts one row too low.
INSTANTIATE_TEST_SUITE_P(
    Lines, CairoDcThinLineTest,
    testing::Values(
        ThinLineCase{"Horizontal", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        ThinLineCase{"HorizontalLeftwards", {6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        ThinLineCase{"Vertical", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        ThinLineCase{"VerticalUpwards", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
        ThinLineCase{"Diagonal", {2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        ThinLineCase{"AntiDiagonal", {6, 2}, {2, 6}, {{6, 2}, {5, 3}, {4, 4}, {3, 5}}},
        // Steps of 2/5: the minor coordinate moves at 0.8 and 1.6.
        ThinLineCase{"Shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        ThinLineCase{"Steep", {10, 10}, {8, 15}, {{10, 10}, {10, 11}, {9, 12}, {9, 13}, {8, 14}}},
        ThinLineCase{"OnePixelLong", {7, 7}, {8, 7}, {{7, 7}}},
        ThinLineCase{"ZeroLength", {7, 7}, {7, 7}, {}},
        // Clipped at the edges, the pixels on the surface stay where they were.
        ThinLineCase{"EntersFromTopLeft", {-3, -3}, {2, 2}, {{0, 0}, {1, 1}}},
        ThinLineCase{"LeavesAtTheRight", {37, 9}, {45, 9}, {{37, 9}, {38, 9}, {39, 9}}},
        ThinLineCase{"LeavesAtTheBottom", {4, 28}, {4, 40}, {{4, 28}, {4, 29}}},
        ThinLineCase{"WhollyLeft", {-9, 3}, {-1, 20}, {}},
        ThinLineCase{"WhollyBelow", {0, 30}, {39, 99}, {}}),
    test::LabelName());

TEST_F(CairoDcTest, ThinLinesSpanningTheWholeIntRangeStayExact) {
  // The distance from INT_MIN to INT_MAX is 4294967295, more than an int can hold, so the line's
  // length cannot be computed in int.
  Line({INT_MIN, 5}, {INT_MAX, 5}, 1);
  Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 1);
  std::set<Point> expected;
  for (int x = 0; x < Width(); ++x) expected.insert({x, 5});
  // The diagonal has x equal to y and leaves at the bottom after 30 pixels. It meets the
  // horizontal line at (5, 5), which the set holds once.
  for (int k = 0; k < Height(); ++k) expected.insert({k, k});
  EXPECT_EQ(Changed(), expected);
}

TEST_F(CairoDcTest, PolylineDrawsItsCornersButNotItsLastPoint) {
  const DrawingObject pen = m_dc.CreateSolidPen(1, 0x0000FF);
  const DrawingObject old = m_dc.SelectObject(pen);
  m_dc.MoveTo(2, 2);
  // LineTo also moves the current position to its end, so the next line starts at this corner and
  // paints the pixel this one leaves out.
  m_dc.LineTo(8, 2);
  m_dc.LineTo(8, 6);
  m_dc.SelectObject(old);
  m_dc.DeleteObject(pen);
  EXPECT_EQ(Pixel(8, 2), 0xFF0000u);  // the corner, from the second line
  EXPECT_EQ(Pixel(8, 6), kSky);       // the last end point
  // Six pixels for x 2 to 7, then four for y 2 to 5.
  EXPECT_EQ(Changed().size(), 10u);
}

// --- wider pens ------------------------------------------------------------

TEST_F(CairoDcTest, ThreePixelPenHasRoundCapsPastBothEnds) {
  // Unlike a 1-pixel line, a wider one includes its end point and reaches past both ends. With 3
  // pixels that is one more on each side: x 9 to 21 and y 9 to 11.
  Line({10, 10}, {20, 10}, 3);
  const std::set<Point> changed = Changed();
  const Point coveredPoints[] = {{10, 10}, {20, 10}, {9, 10}, {21, 10}, {15, 9}, {15, 11}};
  for (const Point& covered : coveredPoints) {
    EXPECT_TRUE(changed.count(covered)) << covered.first << "," << covered.second;
  }
  // The cap is round: its corners and anything two pixels out stay clear.
  const Point clearPoints[] = {{8, 10}, {22, 10}, {15, 8}, {15, 12}, {9, 8}, {21, 12}};
  for (const Point& clear : clearPoints) {
    EXPECT_FALSE(changed.count(clear)) << clear.first << "," << clear.second;
  }
}

TEST_F(CairoDcTest, TwoPixelPenCoversBothEndPointsTwoRowsWide) {
  Line({10, 10}, {20, 10}, 2);
  const std::set<Point> changed = Changed();
  EXPECT_TRUE(changed.count({10, 10}));
  EXPECT_TRUE(changed.count({20, 10}));
  int rows = 0;
  // Looks at column 15, away from both ends, and leaves open whether the second row lies above or
  // below the line.
  for (int y = 0; y < Height(); ++y) rows += changed.count({15, y}) ? 1 : 0;
  EXPECT_EQ(rows, 2);
}

TEST_F(CairoDcTest, WidePenLinesFarOffTheSurfaceAreClipped) {
  // These ends are far beyond the range of cairo's fixed-point coordinates, yet the part that
  // crosses the surface must be a full band.
  Line({-1000000000, 10}, {1000000000, 10}, 3);
  Line({INT_MIN, INT_MIN}, {INT_MIN + 5, INT_MAX}, 3);
  Line({-50, -50}, {-40, -40}, 2);
  for (int x = 0; x < Width(); ++x) {
    EXPECT_EQ(Pixel(x, 9), kBlack) << x;
    EXPECT_EQ(Pixel(x, 11), kBlack) << x;
  }
  // Rows 9, 10 and 11 over the full width make 120 pixels; the other two lines must add none.
  EXPECT_EQ(Changed().size(), static_cast<size_t>(3 * Width()));
}

// --- colours ---------------------------------------------------------------

class CairoDcPenColorTest : public CairoDcTest, public testing::WithParamInterface<int> {};

TEST_P(CairoDcPenColorTest, PaletteRelativeColourDrawsAsThePlainOne) {
  // The high byte 0x02 marks the colour as palette-relative and must not affect the result. The
  // rest is blue 0x00, green 0x66 and red 0xFF.
  Line({5, 5}, {15, 5}, GetParam(), 0x020066FF);  // orange thread, 255,102,0
  EXPECT_EQ(Pixel(10, 5), 0xFF6600u);
  // All changed pixels have the pen's colour, so no width gives blended edges.
  EXPECT_EQ(CountOf(0xFF6600), static_cast<int>(Changed().size()));
}

INSTANTIATE_TEST_SUITE_P(Widths, CairoDcPenColorTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "PixelsWide"; });

// --- PatBlt ----------------------------------------------------------------

TEST_F(CairoDcTest, PatBltFillsExactlyTheRectangleWithTheBrushColour) {
  // Below the 0x02 marker, the bytes are blue 0x56, green 0x34 and red 0x12, which the surface
  // shows as 0x123456.
  FillRect(5, 6, 7, 3, 0x02563412);
  std::set<Point> expected;
  for (int y = 6; y < 9; ++y) {
    for (int x = 5; x < 12; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(Changed(), expected);
  EXPECT_EQ(Pixel(5, 6), 0x123456u);
  EXPECT_EQ(CountOf(0x123456), 21);
}

TEST_F(CairoDcTest, PatBltIsClippedAndIgnoresEmptyRectangles) {
  // Columns -5 to 2 and rows -5 to 1 are asked for; 3 columns and 2 rows of them are on the
  // surface.
  FillRect(-5, -5, 8, 7, 0x0000FF);
  // The far edge, 35 + INT_MAX, does not fit in an int. Clipped, columns 35 to 39 and rows 25 to
  // 29 remain.
  FillRect(35, 25, INT_MAX, INT_MAX, 0x0000FF);
  FillRect(10, 10, 0, 5, 0x0000FF);
  // A negative width paints nothing; it does not extend the rectangle to the left.
  FillRect(10, 10, -4, 5, 0x0000FF);
  FillRect(INT_MIN, INT_MIN, 10, 10, 0x0000FF);
  EXPECT_EQ(CountOf(0xFF0000), 3 * 2 + 5 * 5);
}

TEST_F(CairoDcTest, PatBltWithTheDefaultBrushFillsWhite) {
  // No brush has been selected yet, so this uses the one a new context starts with.
  m_dc.PatBlt(0, 0, 2, 2);
  EXPECT_EQ(CountOf(0xFFFFFF), 4);
}

// --- bitmaps ---------------------------------------------------------------

class CairoDcBlitTest : public CairoDcTest {
 protected:
  // Room for the whole 170 by 74 logo at (10, 10) with background left on every side.
  CairoDcBlitTest() : CairoDcTest(200, 100) {}

  // Copies the logo as the saver does: select, blit, select back, delete.
  void BlitLogo(int x, int y, int width, int height, int sourceX, int sourceY) {
    const DrawingObject logo = m_dc.LoadBitmapResource(kLogoId);
    // A failed ASSERT leaves only this helper, not the test that called it, and it can be used
    // only in a function returning void.
    ASSERT_FALSE(logo.IsNone());
    std::unique_ptr<DeviceContext> memory = m_dc.CreateCompatibleDC();
    const DrawingObject old = memory->SelectObject(logo);
    ASSERT_FALSE(old.IsNone());
    m_dc.BitBlt(x, y, width, height, *memory, sourceX, sourceY);
    // Takes the logo out of the memory context, so that the delete below is not ignored.
    memory->SelectObject(old);
    memory.reset();
    m_dc.DeleteObject(logo);
  }

  // The whole surface: the logo's part from (sourceX, sourceY) in the
  // rectangle, the background everywhere else.
  void ExpectLogoOnlyIn(int x, int y, int width, int height, int sourceX, int sourceY) {
    for (int py = 0; py < Height(); ++py) {
      for (int px = 0; px < Width(); ++px) {
        // The right and bottom edges are exclusive, so a rectangle of size zero holds no pixel and
        // the whole surface must still be background. Inside, with x 10 and sourceX 3, the pixel
        // at 12 must be logo column 12 - 10 + 3 = 5.
        const bool inside = px >= x && py >= y && px < x + width && py < y + height;
        ASSERT_EQ(Pixel(px, py), inside ? m_logo.At(px - x + sourceX, py - y + sourceY) : kSky) << px << "," << py;
      }
    }
  }

  // Decoded apart from the context's own copy, as the reference for the copied pixels.
  const BmpImage m_logo = EmbeddedLogo();
};

TEST_F(CairoDcBlitTest, BitBltCopiesTheLogoPixelForPixel) {
  ASSERT_EQ(m_logo.width, kLogoWidth);
  ASSERT_EQ(m_logo.height, kLogoHeight);
  BlitLogo(10, 10, kLogoWidth, kLogoHeight, 0, 0);
  ExpectLogoOnlyIn(10, 10, kLogoWidth, kLogoHeight, 0, 0);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
}

struct BlitCase {
  const char* label;
  std::array<int, 6> blit;     // x, y, width, height, sourceX, sourceY
  // All zeros when nothing lands.
  std::array<int, 6> landing;  // the part that lands, in the same order
  friend void PrintTo(const BlitCase& c, std::ostream* out) { *out << c.label; }
};

class CairoDcBlitClipTest : public CairoDcBlitTest, public testing::WithParamInterface<BlitCase> {};

TEST_P(CairoDcBlitClipTest, CopiesOnlyWhatLiesOnBothSurfaces) {
  const auto [x, y, width, height, sourceX, sourceY] = GetParam().blit;
  BlitLogo(x, y, width, height, sourceX, sourceY);
  const auto [lx, ly, lw, lh, lsx, lsy] = GetParam().landing;
  ExpectLogoOnlyIn(lx, ly, lw, lh, lsx, lsy);
}

// In the first case, starting at x -5 drops five columns, so the source begins at 3 + 5 = 8. Only
// 170 - 8 = 162 columns are left there, and 10 rows fit from y 90 down. In BeforeSourceOrigin the
// missing 4 columns and 3 rows move the target instead, from (20, 20) to (24, 23), and leave 6 by
// 7 pixels.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, CairoDcBlitClipTest,
    testing::Values(
        BlitCase{"OffTargetLeftAndBottom", {-5, 90, kLogoWidth, kLogoHeight, 3, 2}, {0, 90, 162, 10, 8, 2}},
        BlitCase{"PastSourceRightAndBottom", {20, 20, 50, 50, 150, 60}, {20, 20, 20, 14, 150, 60}},
        BlitCase{"BeforeSourceOrigin", {20, 20, 10, 10, -4, -3}, {24, 23, 6, 7, 0, 0}},
        BlitCase{"OffTargetRight", {195, 0, 10, 10, 0, 0}, {195, 0, 5, 10, 0, 0}},
        BlitCase{"WhollyOffTarget", {200, 0, 10, 10, 0, 0}, {0, 0, 0, 0, 0, 0}},
        BlitCase{"WhollyAboveTarget", {0, -10, 10, 10, 0, 0}, {0, 0, 0, 0, 0, 0}},
        BlitCase{"WhollyOffSource", {0, 0, 10, 10, kLogoWidth, 0}, {0, 0, 0, 0, 0, 0}},
        BlitCase{"WhollyAboveSource", {0, 0, 10, 10, 0, -10}, {0, 0, 0, 0, 0, 0}},
        BlitCase{"NegativeWidth", {0, 0, -10, 10, 0, 0}, {0, 0, 0, 0, 0, 0}},
        BlitCase{"ExtremeInts", {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, 0, 0, 0, 0}},
        BlitCase{"HugeSize", {0, 0, INT_MAX, INT_MAX, 0, 0}, {0, 0, kLogoWidth, kLogoHeight, 0, 0}}),
    test::LabelName());

TEST_F(CairoDcBlitTest, BitBltWithinOneSurfaceCopiesTheOldPixels) {
  // Overlapping copy of a row of distinct pixels onto itself, shifted right.
  for (int x = 0; x < 8; ++x) FillRect(x, 0, 1, 1, static_cast<COLORREF>(x + 1));
  // Source columns 0 to 7 and target columns 2 to 9 share six pixels. Copying in place from left
  // to right would repeat the first two colours along the row.
  m_dc.BitBlt(2, 0, 8, 1, m_dc, 0, 0);
  // The colours 1 to 8 were given in the low byte, which is red, and red is the top colour byte on
  // the surface.
  for (int x = 0; x < 8; ++x) EXPECT_EQ(Pixel(x + 2, 0), static_cast<uint32_t>(x + 1) << 16) << x;
}

TEST_F(CairoDcTest, OnlyTheLogoIsABitmapResource) {
  EXPECT_TRUE(m_dc.LoadBitmapResource(130).IsNone());
  EXPECT_TRUE(m_dc.LoadBitmapResource(0).IsNone());
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
  const DrawingObject first = m_dc.LoadBitmapResource(kLogoId);
  const DrawingObject second = m_dc.LoadBitmapResource(kLogoId);
  // Each load makes an object of its own, even for the same resource, and each needs its own
  // delete.
  EXPECT_NE(first, second);
  EXPECT_EQ(m_dc.LiveObjectCount(), 2u);
  m_dc.DeleteObject(first);
  m_dc.DeleteObject(second);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
}

TEST_F(CairoDcTest, DrawingIntoAMemoryContextChangesItsBitmap) {
  const DrawingObject logo = m_dc.LoadBitmapResource(kLogoId);
  std::unique_ptr<DeviceContext> memory = m_dc.CreateCompatibleDC();
  const DrawingObject old = memory->SelectObject(logo);
  const DrawingObject brush = memory->CreateSolidBrush(0x00FF00);
  const DrawingObject oldBrush = memory->SelectObject(brush);
  memory->PatBlt(0, 0, 4, 4);
  // Copies two pixels more than were painted each way: (3, 3) lies in the painted corner, (5, 5)
  // is still the logo's own pixel.
  m_dc.BitBlt(0, 0, 6, 6, *memory, 0, 0);
  EXPECT_EQ(Pixel(3, 3), 0x00FF00u);
  EXPECT_EQ(Pixel(5, 5), EmbeddedLogo().At(5, 5));
  // Both selections are undone before the deletes, which would otherwise be ignored.
  memory->SelectObject(oldBrush);
  memory->SelectObject(old);
  memory->DeleteObject(brush);
  memory->DeleteObject(logo);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
}

// --- text ------------------------------------------------------------------

class CairoDcTextTest : public CairoDcTest {
 protected:
  CairoDcTextTest() : CairoDcTest(120, 40) {}

  // 10-point Arial at 96 dpi, as the caption asks for it.
  void Text(int x, int y, const std::string& text, BackgroundMode mode) {
    FontDescription description;
    // 10 points at 96 dpi are 10 * 96 / 72 = 13.3 pixels, rounded to 13. As in Windows font
    // descriptions, the minus sign asks for the character height without the internal leading.
    description.height = -13;
    description.faceName = "Arial";
    const DrawingObject font = m_dc.CreateFontObject(description);
    const DrawingObject old = m_dc.SelectObject(font);
    m_dc.SetBkMode(mode);
    // Red on the surface, and visible only when the mode is opaque.
    m_dc.SetBkColor(0x0000FF);
    m_dc.TextOutAt(x, y, text);
    m_dc.SelectObject(old);
    m_dc.DeleteObject(font);
  }

  // The smallest rectangle around every changed pixel: left, top, right, bottom (inclusive).
  std::array<int, 4> ChangedBounds() {
    // Starts inside out, so the first changed pixel sets all four values. With no change it stays
    // that way, so a caller must have drawn something before taking a width from it.
    std::array<int, 4> bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const auto& [x, y] : Changed()) {
      bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x), std::max(bounds[3], y)};
    }
    return bounds;
  }
};

TEST_F(CairoDcTextTest, OpaqueTextFillsItsCellAndDrawsBlack) {
  Text(5, 4, "Hello", BackgroundMode::kOpaque);
  const auto [left, top, right, bottom] = ChangedBounds();
  // The point given to TextOutAt is the top left corner of the cell, not the baseline.
  EXPECT_EQ(left, 5);
  EXPECT_EQ(top, 4);
  // The cell holds the whole character height and more (ascent plus descent).
  EXPECT_GE(bottom - top + 1, 13);
  EXPECT_LE(bottom - top + 1, 18);
  EXPECT_GT(right - left + 1, 20);
  // Every pixel of the cell is either background colour or text.
  const int cellPixels = (right - left + 1) * (bottom - top + 1);
  const int red = CountOf(0xFF0000);
  const int black = CountOf(kBlack);
  EXPECT_GT(black, 20);
  EXPECT_GT(red, black);
  // Red and black together fill the cell, so there is no third colour from smoothed edges and no
  // gap in the background.
  EXPECT_EQ(red + black, cellPixels);
  EXPECT_EQ(static_cast<int>(Changed().size()), cellPixels);
  EXPECT_EQ(Pixel(5, 4), 0xFF0000u);  // internal leading above the capital
}

TEST_F(CairoDcTextTest, TransparentTextDrawsOnlyTheLetters) {
  Text(5, 4, "Hello", BackgroundMode::kTransparent);
  EXPECT_EQ(CountOf(0xFF0000), 0);
  EXPECT_GT(CountOf(kBlack), 20);
  // Black accounts for every change: neither a cell background nor grey edges were drawn.
  EXPECT_EQ(CountOf(kBlack), static_cast<int>(Changed().size()));
  const auto [left, top, right, bottom] = ChangedBounds();
  EXPECT_GT(top, 4);  // the letters start below the cell's top
}

TEST_F(CairoDcTextTest, BoldTextIsHeavier) {
  Text(5, 4, "Harrowby", BackgroundMode::kTransparent);
  const int regular = CountOf(kBlack);
  // Wipes the regular text, since the bold text goes to the same place and only its own pixels may
  // count.
  Fill(kSky);
  FontDescription description;
  description.height = -13;
  description.weight = kFontWeightBold;
  description.faceName = "Arial";
  const DrawingObject font = m_dc.CreateFontObject(description);
  const DrawingObject old = m_dc.SelectObject(font);
  m_dc.SetBkMode(BackgroundMode::kTransparent);
  m_dc.TextOutAt(5, 4, "Harrowby");
  m_dc.SelectObject(old);
  m_dc.DeleteObject(font);
  // Bold must have over a quarter more black: if regular gives 100 pixels, bold needs more than
  // 125.
  EXPECT_GT(CountOf(kBlack), regular * 5 / 4);
}

TEST_F(CairoDcTextTest, IllFormedUtf8DoesNotSpoilTheFont) {
  // 0xE9 opens a sequence that the space breaks off, 0xFF never occurs in UTF-8, and 0xC0 0xAF is
  // an overlong form. Cairo keeps an error in the object where it happened, so a bad string could
  // silence later text; the second call uses the same font description to rule that out.
  Text(5, 4, "caf\xE9 \xFF\xC0\xAF", BackgroundMode::kTransparent);
  Fill(kSky);
  Text(5, 4, "Hello", BackgroundMode::kTransparent);
  EXPECT_GT(CountOf(kBlack), 20);
}

TEST_F(CairoDcTextTest, TextWithTheDefaultFontDraws) {
  // No font is selected here, so the text uses the one a new context starts with.
  m_dc.SetBkMode(BackgroundMode::kTransparent);
  m_dc.TextOutAt(2, 2, "Hello");
  EXPECT_GT(CountOf(kBlack), 20);
}

TEST_F(CairoDcTextTest, TextOffTheSurfaceChangesNothing) {
  // Only three pixels below INT_MAX, so adding the width of the text would overflow an int.
  Text(INT_MAX - 3, 5, "Hello", BackgroundMode::kOpaque);
  Text(INT_MIN, INT_MIN, "Hello", BackgroundMode::kOpaque);
  // Row 40 is the first one below this surface.
  Text(5, 40, "Hello", BackgroundMode::kOpaque);
  Text(-200, 5, "Hello", BackgroundMode::kOpaque);
  EXPECT_TRUE(Changed().empty());
  // Partly off the left edge the rest of the cell still lands.
  Text(-10, 0, "Hello", BackgroundMode::kOpaque);
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
}

// --- objects ---------------------------------------------------------------

TEST_F(CairoDcTest, SelectObjectReturnsThePreviousObjectOfItsKind) {
  const DrawingObject red = m_dc.CreateSolidPen(1, 0x0000FF);
  const DrawingObject blue = m_dc.CreateSolidPen(2, 0xFF0000);
  const DrawingObject brush = m_dc.CreateSolidBrush(0x00FF00);
  // The first selection returns the stock pen, which the test keeps because it has to go back in
  // before the red and blue pens can be deleted.
  const DrawingObject stockPen = m_dc.SelectObject(red);
  EXPECT_EQ(stockPen.kind, DrawingObject::Kind::kPen);
  EXPECT_NE(stockPen, red);
  EXPECT_EQ(m_dc.SelectObject(blue), red);
  const DrawingObject stockBrush = m_dc.SelectObject(brush);  // does not disturb the pen
  EXPECT_EQ(stockBrush.kind, DrawingObject::Kind::kBrush);
  EXPECT_EQ(m_dc.SelectObject(stockPen), blue);
  EXPECT_EQ(m_dc.SelectObject(stockBrush), brush);
  // Stock objects are not counted, only the two pens and the brush made here.
  EXPECT_EQ(m_dc.LiveObjectCount(), 3u);
  m_dc.DeleteObject(red);
  m_dc.DeleteObject(blue);
  m_dc.DeleteObject(brush);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
  // The stock pen is the 1-pixel black one.
  m_dc.MoveTo(0, 0);
  m_dc.LineTo(3, 0);
  EXPECT_EQ(Changed(), (std::set<Point>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(Pixel(0, 0), kBlack);
}

TEST_F(CairoDcTest, DeletingASelectedObjectIsIgnored) {
  const DrawingObject pen = m_dc.CreateSolidPen(1, 0x0000FF);
  const DrawingObject old = m_dc.SelectObject(pen);
  // The request is dropped, not put off: the pen stays alive after it is deselected and needs the
  // second delete further down.
  m_dc.DeleteObject(pen);
  EXPECT_EQ(m_dc.LiveObjectCount(), 1u);
  m_dc.MoveTo(0, 0);
  m_dc.LineTo(2, 0);  // the pen still draws
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(m_dc.SelectObject(old), pen);
  m_dc.DeleteObject(pen);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
  m_dc.DeleteObject(pen);  // twice
  m_dc.DeleteObject(old);  // a stock object
  m_dc.DeleteObject({});
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
}

TEST_F(CairoDcTest, SelectingADeletedOrUnknownObjectKeepsTheCurrentOne) {
  const DrawingObject red = m_dc.CreateSolidPen(1, 0x0000FF);
  const DrawingObject gone = m_dc.CreateSolidPen(1, 0x00FF00);
  m_dc.DeleteObject(gone);
  const DrawingObject old = m_dc.SelectObject(red);
  // An empty result means refusal and leaves the selection as it was, so the red pen still draws
  // below.
  EXPECT_TRUE(m_dc.SelectObject(gone).IsNone());
  EXPECT_TRUE(m_dc.SelectObject({}).IsNone());
  // The id is a live pen's, but kind and id must match together.
  EXPECT_TRUE(m_dc.SelectObject({DrawingObject::Kind::kBrush, red.id}).IsNone());  // wrong kind
  m_dc.MoveTo(0, 0);
  m_dc.LineTo(2, 0);
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
  m_dc.SelectObject(old);
  m_dc.DeleteObject(red);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
}

TEST_F(CairoDcTest, BitmapsGoOnlyIntoOneMemoryContext) {
  const DrawingObject logo = m_dc.LoadBitmapResource(kLogoId);
  EXPECT_TRUE(m_dc.SelectObject(logo).IsNone());  // a window context takes no bitmap
  std::unique_ptr<DeviceContext> first = m_dc.CreateCompatibleDC();
  std::unique_ptr<DeviceContext> second = m_dc.CreateCompatibleDC();
  // A memory context starts with a stock bitmap, which is handed back like a stock pen or brush.
  const DrawingObject stockBitmap = first->SelectObject(logo);
  EXPECT_EQ(stockBitmap.kind, DrawingObject::Kind::kBitmap);
  // Refused because the logo is still selected into the first context.
  EXPECT_TRUE(second->SelectObject(logo).IsNone());
  // Still selected when the memory context goes, the bitmap is free after it.
  m_dc.DeleteObject(logo);
  EXPECT_EQ(m_dc.LiveObjectCount(), 1u);
  // Destroying the context ends its selection, so the delete that was ignored above now takes
  // effect.
  first.reset();
  m_dc.DeleteObject(logo);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
}

TEST_F(CairoDcTest, MemoryContextsShareTheObjectsAndTheResolution) {
  std::unique_ptr<DeviceContext> memory = m_dc.CreateCompatibleDC();
  EXPECT_EQ(memory->GetLogPixelsY(), 96);
  const DrawingObject pen = memory->CreateSolidPen(1, 0x0000FF);
  const DrawingObject old = m_dc.SelectObject(pen);
  m_dc.MoveTo(0, 0);
  m_dc.LineTo(2, 0);
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
  // The pen was made through the memory context but is counted, selected and drawn with through
  // m_dc, and it may be deleted through either.
  EXPECT_EQ(m_dc.LiveObjectCount(), 1u);
  m_dc.SelectObject(old);
  memory->DeleteObject(pen);
  EXPECT_EQ(m_dc.LiveObjectCount(), 0u);
}

TEST(CairoDcResolutionTest, ReportsTheResolutionItWasMadeWith) {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4));
  // A value other than the 96 used elsewhere, so a fixed number in this context or in the one
  // derived from it would show.
  CairoDeviceContext dc(surface.get(), 120);
  EXPECT_EQ(dc.GetLogPixelsY(), 120);
  EXPECT_EQ(dc.CreateCompatibleDC()->GetLogPixelsY(), 120);
}

}  // namespace
}  // namespace mirabo
