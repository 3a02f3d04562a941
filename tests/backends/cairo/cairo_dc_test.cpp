/*
 * Draws lines, fills, the logo and text through a CairoDeviceContext onto an in-memory image, then
 * reads the pixels back and compares them exactly. The fixture paints the surface in one
 * background colour first, so whatever differs from it afterwards was drawn by the test. Larger
 * fixtures derive from it for the logo and for text. The font cache is tested apart from any
 * surface, by asking for one font after another and looking at the cairo object that comes back.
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

#include "backends/pixels/bmp_image.h"
#include "backends/cairo/cairo_fonts.h"
#include "backends/pixels/embedded_resources.h"
#include "case_names.h"

namespace mirabo {
namespace {

constexpr uint32_t kSky = 0xBED7FF;  // the saver's background, 190,215,255
constexpr uint32_t kBlack = 0x000000;
constexpr int kLogoId = 131;
constexpr int kLogoWidth = 170;
constexpr int kLogoHeight = 74;

using Point = std::pair<int, int>;

// A window-sized surface filled with the background, and a context on it.
class CairoDcTest : public testing::Test {
 protected:
  explicit CairoDcTest(int width = 40, int height = 30)
      : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), m_dc(m_surface.get(), 96) {
    Fill(kSky);
  }

  // Writes the pixels behind cairo's back: the flush finishes pending drawing first, and marking
  // the surface dirty afterwards tells cairo to drop anything it remembered of the old contents.
  void Fill(uint32_t rgb) {
    cairo_surface_flush(m_surface.get());
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) Row(y)[x] = rgb;
    }
    cairo_surface_mark_dirty(m_surface.get());
  }

  int Width() const { return cairo_image_surface_get_width(m_surface.get()); }
  int Height() const { return cairo_image_surface_get_height(m_surface.get()); }

  // Flushes so that drawing still pending reaches memory, and masks the top byte, which an RGB24
  // image leaves unused.
  uint32_t Pixel(int x, int y) {
    cairo_surface_flush(m_surface.get());
    return Row(y)[x] & 0xFFFFFF;
  }

  // Every pixel that is not the background any more.
  std::set<Point> Changed() {
    // A pixel drawn in exactly the background colour would not be seen here, so tests must draw in
    // other colours.
    std::set<Point> changed;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        if (Pixel(x, y) != kSky) changed.insert({x, y});
      }
    }
    return changed;
  }

  int CountOf(uint32_t rgb) {
    int count = 0;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) count += Pixel(x, y) == rgb;
    }
    return count;
  }

  // A COLORREF holds red in its low byte, while a pixel reads back as 0xRRGGBB: the colour
  // 0x0000FF given here comes back from Pixel as 0xFF0000.
  void Line(Point from, Point to, int width, COLORREF color = 0) {
    m_dc.DrawLine(from.first, from.second, to.first, to.second, width, color);
  }

  void FillRect(int x, int y, int width, int height, COLORREF color) {
    m_dc.FillSolidRect(x, y, width, height, color);
  }

  // The surface is declared before the context that draws on it, so it is built first and
  // destroyed last.
  SurfaceHandle m_surface;
  CairoDeviceContext m_dc;

 private:
  // The stride counts bytes, so it is added to the byte pointer before the cast to 32-bit pixels.
  uint32_t* Row(int y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface.get()) +
                                       y * cairo_image_surface_get_stride(m_surface.get()));
  }
};

BmpImage EmbeddedLogo() { return *DecodeBmp(embedded::kLogoBmp, embedded::kLogoBmpSize); }

// --- 1-pixel lines ---------------------------------------------------------

struct ThinLineCase {
  const char* label;
  Point from;
  Point to;
  std::set<Point> pixels;

  // GoogleTest finds this by argument-dependent lookup and prints the label instead of the whole
  // case when a test fails.
  friend void PrintTo(const ThinLineCase& c, std::ostream* out) { *out << c.label; }
};

class CairoDcThinLineTest : public CairoDcTest, public testing::WithParamInterface<ThinLineCase> {};

TEST_P(CairoDcThinLineTest, SetsExactlyThePixelsBeforeTheEndPoint) {
  Line(GetParam().from, GetParam().to, 1);
  EXPECT_EQ(Changed(), GetParam().pixels);
}

// The start pixel is set and the end pixel is not, so direction matters: from 2 to 6 sets columns
// 2 to 5, while from 6 to 2 sets 6 down to 3.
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

// The distance from INT_MIN to INT_MAX is 2^32 - 1, too large for an int, so the line's arithmetic
// has to be wider. The diagonal runs through every (k, k) and leaves at the bottom after row 29.
TEST_F(CairoDcTest, ThinLinesSpanningTheWholeIntRangeStayExact) {
  Line({INT_MIN, 5}, {INT_MAX, 5}, 1);
  Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 1);
  std::set<Point> expected;
  for (int x = 0; x < Width(); ++x) expected.insert({x, 5});
  for (int k = 0; k < Height(); ++k) expected.insert({k, k});
  EXPECT_EQ(Changed(), expected);
}

TEST_F(CairoDcTest, LinesInARowDrawTheirCornersButNotTheLastPoint) {
  Line({2, 2}, {8, 2}, 1, 0x0000FF);
  Line({8, 2}, {8, 6}, 1, 0x0000FF);
  EXPECT_EQ(Pixel(8, 2), 0xFF0000u);  // the corner, from the second line
  EXPECT_EQ(Pixel(8, 6), kSky);       // the last end point
  // Columns 2 to 7 make 6 pixels and rows 2 to 5 make 4; the corner counts once.
  EXPECT_EQ(Changed().size(), 10u);
}

// --- wider pens ------------------------------------------------------------

TEST_F(CairoDcTest, ThreePixelPenHasRoundCapsPastBothEnds) {
  Line({10, 10}, {20, 10}, 3);
  const std::set<Point> changed = Changed();
  // Unlike a thin line, this one covers its end point, and the caps reach one pixel further, to
  // columns 9 and 21.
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
  // Counts in column 15, midway between the caps. Whether the second row lies above or below row
  // 10 is left open.
  for (int y = 0; y < Height(); ++y) rows += changed.count({15, y}) ? 1 : 0;
  EXPECT_EQ(rows, 2);
}

// Only the first line crosses the surface, on rows 9 to 11, which makes 3 * 40 = 120 pixels. The
// other two lie wholly to the left, and the second also spans more rows than an int can count.
TEST_F(CairoDcTest, WidePenLinesFarOffTheSurfaceAreClipped) {
  Line({-1000000000, 10}, {1000000000, 10}, 3);
  Line({INT_MIN, INT_MIN}, {INT_MIN + 5, INT_MAX}, 3);
  Line({-50, -50}, {-40, -40}, 2);
  for (int x = 0; x < Width(); ++x) {
    EXPECT_EQ(Pixel(x, 9), kBlack) << x;
    EXPECT_EQ(Pixel(x, 11), kBlack) << x;
  }
  EXPECT_EQ(Changed().size(), static_cast<size_t>(3 * Width()));
}

// --- colours ---------------------------------------------------------------

class CairoDcPenColorTest : public CairoDcTest, public testing::WithParamInterface<int> {};

// The top byte 0x02 marks the colour as palette-relative and must not reach the pixels. The
// remaining bytes, from the lowest, are red 0xFF, green 0x66 and blue 0x00. The count also proves
// that no edge is blended: each changed pixel has the full colour.
TEST_P(CairoDcPenColorTest, PaletteRelativeColourDrawsAsThePlainOne) {
  Line({5, 5}, {15, 5}, GetParam(), 0x020066FF);  // orange thread, 255,102,0
  EXPECT_EQ(Pixel(10, 5), 0xFF6600u);
  EXPECT_EQ(CountOf(0xFF6600), static_cast<int>(Changed().size()));
}

// Width 0 is included because such a pen must still draw a visible line.
INSTANTIATE_TEST_SUITE_P(Widths, CairoDcPenColorTest, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "PixelsWide"; });

// --- fills -----------------------------------------------------------------

TEST_F(CairoDcTest, FillsExactlyTheRectangleWithTheColour) {
  // The right and bottom edges are exclusive: columns 5 to 11 and rows 6 to 8, so 7 * 3 = 21
  // pixels. The colour's low bytes 0x12, 0x34, 0x56 are red, green and blue.
  FillRect(5, 6, 7, 3, 0x02563412);
  std::set<Point> expected;
  for (int y = 6; y < 9; ++y) {
    for (int x = 5; x < 12; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(Changed(), expected);
  EXPECT_EQ(Pixel(5, 6), 0x123456u);
  EXPECT_EQ(CountOf(0x123456), 21);
}

// The first fill keeps columns 0 to 2 and rows 0 to 1 of its rectangle, the second the last 5
// columns and rows. Its right edge, 35 + INT_MAX, does not fit in an int. Zero, negative and
// wholly outside rectangles add nothing to the 31 pixels.
TEST_F(CairoDcTest, FillsAreClippedAndEmptyRectanglesIgnored) {
  FillRect(-5, -5, 8, 7, 0x0000FF);
  FillRect(35, 25, INT_MAX, INT_MAX, 0x0000FF);
  FillRect(10, 10, 0, 5, 0x0000FF);
  FillRect(10, 10, -4, 5, 0x0000FF);
  FillRect(INT_MIN, INT_MIN, 10, 10, 0x0000FF);
  EXPECT_EQ(CountOf(0xFF0000), 3 * 2 + 5 * 5);
}

// --- the logo ------------------------------------------------------------

class CairoDcLogoTest : public CairoDcTest {
 protected:
  CairoDcLogoTest() : CairoDcTest(200, 100) {}

  // The whole surface: the logo's part from (sourceX, sourceY) in the
  // rectangle, the background everywhere else.
  void ExpectLogoOnlyIn(int x, int y, int width, int height, int sourceX, int sourceY) {
    // The assertion leaves at the first wrong pixel instead of reporting up to 20000 of them. With
    // a width or height of 0 no pixel is inside, so the whole surface must still be background.
    for (int py = 0; py < Height(); ++py) {
      for (int px = 0; px < Width(); ++px) {
        const bool inside = px >= x && py >= y && px < x + width && py < y + height;
        ASSERT_EQ(Pixel(px, py), inside ? m_logo.At(px - x + sourceX, py - y + sourceY) : kSky) << px << "," << py;
      }
    }
  }

  const BmpImage m_logo = EmbeddedLogo();
};

TEST_F(CairoDcLogoTest, CopiesTheLogoPixelForPixel) {
  // The size is settled first, because the comparison below looks up logo pixels by these
  // constants.
  ASSERT_EQ(m_logo.width, kLogoWidth);
  ASSERT_EQ(m_logo.height, kLogoHeight);
  m_dc.DrawBitmapResource(kLogoId, 10, 10, kLogoWidth, kLogoHeight);
  ExpectLogoOnlyIn(10, 10, kLogoWidth, kLogoHeight, 0, 0);
}

struct LogoCase {
  const char* label;
  std::array<int, 4> drawn;    // x, y, width, height
  // Width and height of 0 here mean that nothing may be drawn.
  std::array<int, 6> landing;  // the part that lands: x, y, width, height, sourceX, sourceY
  friend void PrintTo(const LogoCase& c, std::ostream* out) { *out << c.label; }
};

class CairoDcLogoClipTest : public CairoDcLogoTest, public testing::WithParamInterface<LogoCase> {};

TEST_P(CairoDcLogoClipTest, CopiesOnlyWhatLiesOnTheSurfaceAndTheBitmap) {
  const auto [x, y, width, height] = GetParam().drawn;
  m_dc.DrawBitmapResource(kLogoId, x, y, width, height);
  const auto [lx, ly, lw, lh, lsx, lsy] = GetParam().landing;
  ExpectLogoOnlyIn(lx, ly, lw, lh, lsx, lsy);
}

// Clipping moves the source along with the target: at x = -5 the first 5 logo columns are lost,
// leaving 165 from source column 5, and at y = -30 there remain 74 - 30 = 44 rows from source row
// 30. The size asked for only crops and never stretches, so 50 by 10 gives the logo's first 50
// columns and 10 rows, and a huge size stops at the bitmap's own.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, CairoDcLogoClipTest,
    testing::Values(
        LogoCase{"OffTargetLeftAndBottom", {-5, 90, kLogoWidth, kLogoHeight}, {0, 90, 165, 10, 5, 0}},
        LogoCase{"AboveTheTop", {20, -30, kLogoWidth, kLogoHeight}, {20, 0, 170, 44, 0, 30}},
        LogoCase{"PartOfTheLogo", {20, 20, 50, 10}, {20, 20, 50, 10, 0, 0}},
        LogoCase{"OffTargetRight", {195, 0, 10, 10}, {195, 0, 5, 10, 0, 0}},
        LogoCase{"WhollyOffTarget", {200, 0, 10, 10}, {0, 0, 0, 0, 0, 0}},
        LogoCase{"WhollyAboveTarget", {0, -10, 10, 10}, {0, 0, 0, 0, 0, 0}},
        LogoCase{"NegativeWidth", {0, 0, -10, 10}, {0, 0, 0, 0, 0, 0}},
        LogoCase{"ExtremeInts", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 0, 0, 0, 0}},
        LogoCase{"HugeSize", {0, 0, INT_MAX, INT_MAX}, {0, 0, kLogoWidth, kLogoHeight, 0, 0}}),
    test::LabelName());

// An unknown id draws nothing, even where the rectangle lies on the surface.
TEST_F(CairoDcTest, OnlyTheLogoIsABitmapResource) {
  m_dc.DrawBitmapResource(130, 0, 0, 10, 10);
  m_dc.DrawBitmapResource(0, 0, 0, 10, 10);
  EXPECT_TRUE(Changed().empty());
}

// --- text ------------------------------------------------------------------

class CairoDcTextTest : public CairoDcTest {
 protected:
  CairoDcTextTest() : CairoDcTest(120, 40) {}

  // 10-point Arial at 96 dpi, as the caption asks for it.
  static FontDescription Arial(int weight = 0) {
    FontDescription description;
    // 10 * 96 / 72 is 13.3, rounded to 13. The minus sign asks for a character height, without the
    // internal leading, in the manner of Windows fonts.
    description.height = -13;
    description.weight = weight;
    description.faceName = "Arial";
    return description;
  }

  // The colour passed is the cell's background, which reads back as 0xFF0000; the letters come out
  // black without being asked for.
  void Text(int x, int y, const std::string& text, const FontDescription& font = Arial()) {
    m_dc.DrawTextCell(x, y, text, font, 0x0000FF);
  }

  int LetterPixels() { return CountOf(kBlack); }

  // The smallest rectangle around every changed pixel: left, top, right, bottom (inclusive).
  std::array<int, 4> ChangedBounds() {
    // Starts inside out, so that the first changed pixel sets all four sides. With nothing changed
    // it stays that way.
    std::array<int, 4> bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const auto& [x, y] : Changed()) {
      bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x), std::max(bounds[3], y)};
    }
    return bounds;
  }
};

TEST_F(CairoDcTextTest, TextFillsItsCellAndDrawsBlack) {
  Text(5, 4, "Hello");
  const auto [left, top, right, bottom] = ChangedBounds();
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
  // Red and black adding up to the whole cell rules out grey or blended edge pixels, which
  // LetterPixels relies on. The next check shows that the cell has no holes.
  EXPECT_EQ(red + black, cellPixels);
  EXPECT_EQ(static_cast<int>(Changed().size()), cellPixels);
  EXPECT_EQ(Pixel(5, 4), 0xFF0000u);  // internal leading above the capital
  // Layout that relies on the measured width needs it to match the cell really painted.
  EXPECT_EQ(right - left + 1, m_dc.MeasureTextWidth("Hello", Arial()));
}

TEST_F(CairoDcTextTest, BoldTextIsHeavier) {
  Text(5, 4, "Harrowby");
  const int regular = LetterPixels();
  // Wipes the regular text, so that the second count holds bold letters only.
  Fill(kSky);
  Text(5, 4, "Harrowby", Arial(kFontWeightBold));
  EXPECT_GT(LetterPixels(), regular * 5 / 4);
}

TEST_F(CairoDcTextTest, IllFormedUtf8DoesNotSpoilTheFont) {
  // A cairo object that meets an error keeps it and ignores later calls. If these bytes reached
  // the font as they are, the kept font would leave the next text blank, so what counts here is
  // that Hello still draws.
  Text(5, 4, "caf\xE9 \xFF\xC0\xAF");
  Fill(kSky);
  Text(5, 4, "Hello");
  EXPECT_GT(LetterPixels(), 20);
}

TEST_F(CairoDcTextTest, TextInTheDefaultFontDraws) {
  Text(2, 2, "Hello", FontDescription{});
  EXPECT_GT(LetterPixels(), 20);
}

// Near INT_MAX the cell's right edge would overflow an int. Row 40 is the first one below the
// surface, and at -200 the word ends before column 0.
TEST_F(CairoDcTextTest, TextOffTheSurfaceChangesNothing) {
  Text(INT_MAX - 3, 5, "Hello");
  Text(INT_MIN, INT_MIN, "Hello");
  Text(5, 40, "Hello");
  Text(-200, 5, "Hello");
  EXPECT_TRUE(Changed().empty());
  // Partly off the left edge the rest of the cell still lands.
  Text(-10, 0, "Hello");
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
}

// Fonts are kept between texts: a font asked for after another that differs
// in one thing must still be its own.
struct CachedFontCase {
  const char* label;
  FontDescription font;
  int logPixelsY;
  // The expected size in pixels, as found in the font's matrix.
  double size;
  cairo_font_slant_t slant;
  cairo_font_weight_t weight;
  const char* family;
  friend void PrintTo(const CachedFontCase& c, std::ostream* out) { *out << c.label; }
};

class CachedScaledFontTest : public testing::TestWithParam<CachedFontCase> {};

TEST_P(CachedScaledFontTest, GivesTheFontAskedForAfterAnother) {
  const FontDescription caption{-13, kFontWeightBold, true, 0, "Arial"};
  // Puts the caption's font in the cache first. Most rows then differ from it in one property, so
  // a lookup that ignored that property would hand back the wrong font.
  CachedScaledFont(caption, 96);
  const CachedFontCase& c = GetParam();
  cairo_scaled_font_t* font = CachedScaledFont(c.font, c.logPixelsY);
  // Asking again must give the same object, not an equal copy. The test never destroys the
  // pointer, since the font is kept for later texts.
  EXPECT_EQ(CachedScaledFont(c.font, c.logPixelsY), font);
  cairo_matrix_t matrix;
  cairo_scaled_font_get_font_matrix(font, &matrix);
  EXPECT_DOUBLE_EQ(matrix.yy, c.size);
  cairo_font_face_t* face = cairo_scaled_font_get_font_face(font);
  EXPECT_EQ(cairo_toy_font_face_get_slant(face), c.slant);
  EXPECT_EQ(cairo_toy_font_face_get_weight(face), c.weight);
  EXPECT_STREQ(cairo_toy_font_face_get_family(face), c.family);
}

// A height of 0 means 10 points: 10 * 96 / 72 = 13.3 gives 13, and 10 * 120 / 72 = 16.7 gives 17,
// so the size is rounded to the nearest pixel. An empty face name becomes Arial, and weight 0
// counts as normal, like 400.
INSTANTIATE_TEST_SUITE_P(
    Fonts, CachedScaledFontTest,
    testing::Values(
        CachedFontCase{"TheCaption", {-13, kFontWeightBold, true, 0, "Arial"}, 96, 13, CAIRO_FONT_SLANT_ITALIC,
                       CAIRO_FONT_WEIGHT_BOLD, "Arial"},
        CachedFontCase{"AnotherHeight", {-19, kFontWeightBold, true, 0, "Arial"}, 96, 19, CAIRO_FONT_SLANT_ITALIC,
                       CAIRO_FONT_WEIGHT_BOLD, "Arial"},
        CachedFontCase{"Upright", {-13, kFontWeightBold, false, 0, "Arial"}, 96, 13, CAIRO_FONT_SLANT_NORMAL,
                       CAIRO_FONT_WEIGHT_BOLD, "Arial"},
        CachedFontCase{"Regular", {-13, 400, true, 0, "Arial"}, 96, 13, CAIRO_FONT_SLANT_ITALIC,
                       CAIRO_FONT_WEIGHT_NORMAL, "Arial"},
        CachedFontCase{"AnotherFace", {-13, kFontWeightBold, true, 0, "Serif"}, 96, 13, CAIRO_FONT_SLANT_ITALIC,
                       CAIRO_FONT_WEIGHT_BOLD, "Serif"},
        // The default height is 10 points at the resolution.
        CachedFontCase{"DefaultHeightAt96", {0, 0, false, 0, ""}, 96, 13, CAIRO_FONT_SLANT_NORMAL,
                       CAIRO_FONT_WEIGHT_NORMAL, "Arial"},
        CachedFontCase{"DefaultHeightAt120", {0, 0, false, 0, ""}, 120, 17, CAIRO_FONT_SLANT_NORMAL,
                       CAIRO_FONT_WEIGHT_NORMAL, "Arial"}),
    test::LabelName());

TEST(CairoDcResolutionTest, ReportsTheResolutionItWasMadeWith) {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4));
  // 120 differs from the 96 used by the fixture, so a fixed answer would not pass.
  CairoDeviceContext dc(surface.get(), 120);
  EXPECT_EQ(dc.GetLogPixelsY(), 120);
}

}  // namespace
}  // namespace mirabo
