// Wide lines drawn as runs of pixels, as a window gets them.
#include "backends/cairo/wide_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/surface_pixels.h"
#include "case_names.h"

namespace mirabo {
namespace {

constexpr COLORREF kRed = 0x000000FF;

int PixelsOfColour(SurfacePixels& pixels, COLORREF color) {
  int count = 0;
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) count += (pixels.Row(y)[x] & 0xFFFFFF) == PixelOf(color);
  }
  return count;
}

// Pen widths come from a stored setting and may be absurd: such a pen covers
// the whole target, whatever narrower pen drew the same step before.
TEST(WideLineRunsTest, APenWiderThanTheTargetCoversIt) {
  for (const int width : {40'000, 65'536 + 2}) {
    SCOPED_TRACE(width);
    SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30));
    SurfacePixels pixels(image.get());
    DrawWideLineRuns(pixels, 10, 10, 12, 10, 2, 0);
    DrawWideLineRuns(pixels, 10, 10, 12, 10, width, kRed);
    EXPECT_EQ(PixelsOfColour(pixels, kRed), 40 * 30);
  }
}

// Keeps what is filled, to tell what a line cost besides its pixels.
class FillRecorder final : public PixelTarget {
 public:
  FillRecorder(int width, int height) : m_width(width), m_height(height) {}
  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  void Set(int x, int y, uint32_t pixel) override { FillRect(x, y, 1, 1, pixel); }
  void FillRect(int x, int y, int width, int height, uint32_t /*pixel*/) override {
    fills.push_back({x, y, width, height});
  }

  struct Fill {
    int x, y, width, height;
    friend bool operator==(const Fill&, const Fill&) = default;
  };
  std::vector<Fill> fills;

 private:
  int m_width;
  int m_height;
};

// The pixels of a width x height image that a line sets.
std::vector<bool> Drawn(int width, int height, int x0, int y0, int x1, int y1, int pen) {
  SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  DrawWideLine(image.get(), SurfaceExtent{width, height}, x0, y0, x1, y1, pen, kRed);
  SurfacePixels pixels(image.get());
  std::vector<bool> set;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) set.push_back((pixels.Row(y)[x] & 0xFFFFFF) == PixelOf(kRed));
  }
  return set;
}

// A stored PenSize may ask for a pen a billion pixels wide, its stitches
// placed as far off the window (a fuzzer's finding): far beyond the
// coordinates cairo's stroker holds. Such a line is settled by its reach
// alone: nothing for a pen that cannot reach the window, one fill for one
// that covers it.
struct FarPenCase {
  const char* label;
  int x0, y0, x1, y1, width;
  bool covers;
  friend void PrintTo(const FarPenCase& c, std::ostream* out) { *out << c.label; }
};

class FarPenTest : public testing::TestWithParam<FarPenCase> {};

TEST_P(FarPenTest, CostsAtMostOneFill) {
  const FarPenCase& c = GetParam();
  FillRecorder recorder(160, 120);
  DrawWideLineRuns(recorder, c.x0, c.y0, c.x1, c.y1, c.width, kRed);
  const std::vector<FillRecorder::Fill> whole = {{0, 0, 160, 120}};
  EXPECT_EQ(recorder.fills, c.covers ? whole : std::vector<FillRecorder::Fill>{});
  const std::vector<bool> set = Drawn(160, 120, c.x0, c.y0, c.x1, c.y1, c.width);
  EXPECT_EQ(std::count(set.begin(), set.end(), true), c.covers ? 160 * 120 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pens, FarPenTest,
    testing::Values(
        // From the finding: the pen reaches 976,402,049 pixels, the point lies 1,785,095,001 off.
        FarPenCase{"DotOutOfReach", -1785095001, 26405, -1785095001, 26405, 1952804098, false},
        FarPenCase{"LineOutOfReach", -1137648655, 20704, -589202728, 1623492127, 1952804098, false},
        FarPenCase{"FarAboveWithAModestPen", 50, -100000, 90, -100000, 30000, false},
        // Narrowed to what covers the window from where the line lies.
        FarPenCase{"NarrowedPenCovers", -470197958, 1244144796, 1302, 401, 2724, true},
        FarPenCase{"BillionWidePenCovers", -900000000, 60, -900000000, 60, 2000000000, true},
        FarPenCase{"WholeIntRange", INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, true}),
    test::LabelName());

// A pen that reaches the window draws there what it draws where the whole
// line lies on the surface: the same pen drawn on a larger image, moved.
struct ReachingPenCase {
  const char* label;
  int x0, y0, x1, y1, width;
  friend void PrintTo(const ReachingPenCase& c, std::ostream* out) { *out << c.label; }
};

class ReachingPenTest : public testing::TestWithParam<ReachingPenCase> {};

TEST_P(ReachingPenTest, DrawsThePixelsOfTheWholeStroke) {
  constexpr int kWindowWidth = 40, kWindowHeight = 30, kOffset = 300;
  const ReachingPenCase& c = GetParam();
  const std::vector<bool> window = Drawn(kWindowWidth, kWindowHeight, c.x0, c.y0, c.x1, c.y1, c.width);
  const int side = 2 * kOffset + kWindowWidth;
  const std::vector<bool> large = Drawn(side, side, c.x0 + kOffset, c.y0 + kOffset, c.x1 + kOffset, c.y1 + kOffset, c.width);
  int set = 0;
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      ASSERT_EQ(window[y * kWindowWidth + x], large[(y + kOffset) * side + x + kOffset]) << x << "," << y;
      set += window[y * kWindowWidth + x];
    }
  }
  EXPECT_GT(set, 0);
  SurfaceHandle runs(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWindowWidth, kWindowHeight));
  SurfacePixels pixels(runs.get());
  DrawWideLineRuns(pixels, c.x0, c.y0, c.x1, c.y1, c.width, kRed);
  EXPECT_EQ(PixelsOfColour(pixels, kRed), set);
}

INSTANTIATE_TEST_SUITE_P(
    Pens, ReachingPenTest,
    testing::Values(
        ReachingPenCase{"EdgeJustInsideFromTheLeft", -20, 5, -20, 25, 43},
        ReachingPenCase{"CapJustInsideAtTheTop", 20, -30, 20, -90, 63},
        ReachingPenCase{"DiagonalPastACorner", -60, 10, 10, -60, 101},
        ReachingPenCase{"CoversTheWindow", 20, 15, 25, 15, 120},
        ReachingPenCase{"AlmostCoversTheWindow", 20, 15, 20, 15, 50}),
    test::LabelName());

// Pens too wide for cairo whose edge crosses the window: the pixels whose
// centres lie within half the width of the line.
TEST(WideLineTest, APenTooWideForCairoSetsThePixelsWithinItsReach) {
  constexpr int kWidth = 160, kHeight = 120;
  struct Line {
    double x0, y0, x1, y1, width;
  };
  // Odd widths keep the edges between pixel centres.
  for (const Line& line : {Line{-1000000000, 60, -1000000000, 60, 2000000101},
                           Line{-1000000000, -1000000000, 1000000000, -1000000000, 2000000121},
                           Line{-1000000000, 0, 0, -1000000000, 1414213701},
                           Line{-5000000, -900000000, -5000000, 900000000, 10000101}}) {
    SCOPED_TRACE(line.width);
    const auto pen = static_cast<int>(line.width);
    const std::vector<bool> set = Drawn(kWidth, kHeight, static_cast<int>(line.x0), static_cast<int>(line.y0),
                                        static_cast<int>(line.x1), static_cast<int>(line.y1), pen);
    int inside = 0, differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The centre's distance from the segment between pixel centres.
        const double ax = line.x0 + 0.5, ay = line.y0 + 0.5, dx = line.x1 - line.x0, dy = line.y1 - line.y0;
        const double lengthSquared = dx * dx + dy * dy;
        const double t = lengthSquared > 0
                             ? std::clamp(((x + 0.5 - ax) * dx + (y + 0.5 - ay) * dy) / lengthSquared, 0.0, 1.0)
                             : 0.0;
        const bool within = std::hypot(x + 0.5 - (ax + t * dx), y + 0.5 - (ay + t * dy)) <= pen / 2.0;
        inside += within;
        differing += within != set[y * kWidth + x];
      }
    }
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, kWidth * kHeight);
    EXPECT_EQ(differing, 0);
  }
}

// Cached steps, in both directions, give the pixels cairo draws into an
// image: every one with the pens the settings offer, a grid of them with wider
// pens up to the widest cached. One direction is served from the other's
// entry, so this also holds the cache to cairo stroking a segment the same
// both ways.
TEST(WideLineRunsTest, CachedStepsInBothDirectionsGiveTheImagesPixels) {
  constexpr int kLongestStep = 64;  // the longest cached step
  constexpr int kWidest = 64;       // the widest cached pen
  constexpr int kSize = 2 * (kLongestStep + kWidest + 2);
  constexpr int kCentre = kSize / 2;
  struct Pens {
    int width;
    int stepEvery;
  };
  SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize));
  SurfaceHandle runs(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize));
  int differing = 0;
  for (const auto [width, stepEvery] : {Pens{2, 1}, Pens{3, 1}, Pens{4, 5}, Pens{17, 7}, Pens{kWidest, 8}}) {
    for (int dx = -kLongestStep; dx <= kLongestStep; dx += stepEvery) {
      for (int dy = -kLongestStep; dy <= kLongestStep; dy += stepEvery) {
        // Only the box the line may reach is cleared and compared.
        const int left = kCentre + std::min(dx, 0) - width - 1;
        const int top = kCentre + std::min(dy, 0) - width - 1;
        const int columns = std::abs(dx) + 2 * width + 3;
        const int rows = std::abs(dy) + 2 * width + 3;
        {
          SurfacePixels pixels(image.get());
          pixels.FillRect(left, top, columns, rows, 0);
        }
        DrawWideLine(image.get(), SurfaceExtent{kSize, kSize}, kCentre, kCentre, kCentre + dx, kCentre + dy, width,
                     kRed);
        SurfacePixels expected(image.get());
        SurfacePixels drawn(runs.get());
        drawn.FillRect(left, top, columns, rows, 0);
        DrawWideLineRuns(drawn, kCentre, kCentre, kCentre + dx, kCentre + dy, width, kRed);
        bool same = true;
        for (int y = top; y < top + rows && same; ++y) {
          for (int x = left; x < left + columns && same; ++x) {
            same = (expected.Row(y)[x] & 0xFFFFFF) == (drawn.Row(y)[x] & 0xFFFFFF);
          }
        }
        if (!same && ++differing <= 5) ADD_FAILURE() << "width " << width << ", step " << dx << ", " << dy;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace mirabo
