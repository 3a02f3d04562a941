// The wide-line rule against cairo's stroke, and its rows against the rule
// pixel by pixel.
#include "backends/pixels/wide_line_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/surface_pixels.h"
#include "backends/cairo/wide_line.h"
#include "backends/pixels/pixel_buffer.h"

namespace mirabo {
namespace {

constexpr int kSide = 64;
constexpr int kCentre = 30;
constexpr uint32_t kRed = 0xFF0000;

struct Line {
  int x0, y0, x1, y1;
};

// The pixels of a kSide x kSide picture a line sets, drawn by cairo.
std::vector<bool> CairoPixels(const Line& l, int width) {
  SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide));
  DrawWideLine(image.get(), SurfaceExtent{kSide, kSide}, l.x0, l.y0, l.x1, l.y1, width, 0x0000FF);
  SurfacePixels pixels(image.get());
  std::vector<bool> set;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) set.push_back((pixels.Row(y)[x] & 0xFFFFFF) == kRed);
  }
  return set;
}

// The same by the rule, into a buffer.
std::vector<bool> RulePixels(const Line& l, int width) {
  PixelBuffer buffer(kSide, kSide);
  BufferPixels pixels(buffer);
  DrawWideLineRule(pixels, l.x0, l.y0, l.x1, l.y1, width, kRed);
  std::vector<bool> set;
  for (const uint32_t pixel : buffer.pixels) set.push_back(pixel == BufferPixelOf(0x0000FF));
  return set;
}

// Where a centre lies against the outline: 4 d^2 - width^2, in integers.
long long OutlineOffset(int x, int y, const Line& l, int width) {
  const long long dx = l.x1 - l.x0, dy = l.y1 - l.y0, ax = x - l.x0, ay = y - l.y0;
  const long long lengthSquared = dx * dx + dy * dy, along = ax * dx + ay * dy;
  if (lengthSquared == 0 || along < 0) return 4 * (ax * ax + ay * ay) - 1LL * width * width;
  if (along > lengthSquared) {
    const long long bx = x - l.x1, by = y - l.y1;
    return 4 * (bx * bx + by * by) - 1LL * width * width;
  }
  const long long cross = ax * dy - ay * dx;
  // Scaled by the squared length, whose sign is all that is used.
  return 4 * cross * cross - 1LL * width * width * lengthSquared;
}

// The distance of a pixel centre from the segment.
double CentreDistance(int x, int y, const Line& l) {
  const double dx = l.x1 - l.x0, dy = l.y1 - l.y0, lengthSquared = dx * dx + dy * dy;
  const double t =
      lengthSquared > 0 ? std::clamp(((x - l.x0) * dx + (y - l.y0) * dy) / lengthSquared, 0.0, 1.0) : 0.0;
  return std::hypot(x - (l.x0 + t * dx), y - (l.y0 + t * dy));
}

// How far from the outline a centre cairo decides otherwise may lie.
constexpr double kEdge = 0.01;

// Every step up to 12 pixels either way from the centre (the zero-length line
// included), and long lines across the picture and off its edges.
std::vector<Line> TableOfLines() {
  std::vector<Line> lines;
  for (int dx = -12; dx <= 12; ++dx) {
    for (int dy = -12; dy <= 12; ++dy) lines.push_back({kCentre, kCentre, kCentre + dx, kCentre + dy});
  }
  for (const Line& l : {Line{2, 3, 61, 58}, Line{60, 4, 5, 50}, Line{1, 31, 62, 32}, Line{-20, 10, 90, 40},
                        Line{31, -40, 33, 100}, Line{-30, 70, 70, -30}, Line{5, 60, 58, 7}, Line{0, 0, 63, 0}}) {
    lines.push_back(l);
  }
  return lines;
}

// What differs from cairo's stroke, for one pen width over the table.
struct Difference {
  int width;
  int lines;        // lines with any pixel not as cairo's
  int onOutline;    // pixels whose centre lies exactly on the outline
  int offOutline;   // the others: cairo's polygon for the round caps
  friend bool operator==(const Difference&, const Difference&) = default;
};

void PrintTo(const Difference& d, std::ostream* out) {
  *out << "{" << d.width << ", " << d.lines << ", " << d.onOutline << ", " << d.offOutline << "}";
}

// The figures found when the rule was written, over 633 lines a width. Ties
// are centres exactly on the outline, which cairo decides by its polygon: a
// cap's top is in where its pen has a vertex there (4 pixels wide, 20
// vertices), and slanted edges by their fixed-point crossings. The others lie
// within a hundredth of a pixel of the outline, where a cap's polygon cuts
// inside the circle.
TEST(WideLineRuleTest, DiffersFromCairosStrokeOnlyAtTheOutline) {
  const std::vector<Difference> expected = {
      {2, 57, 52, 19}, {3, 9, 0, 9},  {4, 630, 693, 11}, {5, 24, 0, 28},
      {6, 41, 64, 3},  {7, 21, 0, 21}, {8, 41, 53, 2},    {9, 13, 0, 13},
  };
  std::vector<Difference> found;
  for (int width = 2; width <= 9; ++width) {
    Difference d{width, 0, 0, 0};
    for (const Line& l : TableOfLines()) {
      const std::vector<bool> cairo = CairoPixels(l, width);
      const std::vector<bool> rule = RulePixels(l, width);
      bool differs = false;
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
          if (cairo[y * kSide + x] == rule[y * kSide + x]) continue;
          differs = true;
          const long long offset = OutlineOffset(x, y, l, width);
          ++(offset == 0 ? d.onOutline : d.offOutline);
          EXPECT_LE(std::abs(CentreDistance(x, y, l) - width / 2.0), kEdge) << x << "," << y;
        }
      }
      d.lines += differs;
    }
    found.push_back(d);
  }
  EXPECT_EQ(found, expected);
}

// Each row's span, found by a search, holds exactly the pixels the rule
// covers, for lines on, across and far off the target, and never spills onto
// the next row.
TEST(WideLineRuleTest, RowsHoldExactlyThePixelsTheRuleCovers) {
  std::vector<Line> lines = TableOfLines();
  for (const Line& l : {Line{-2000000000, 20, 2000000000, 40}, Line{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                        Line{20, -1500000000, 21, 1500000000}, Line{-1000000, 30, -1000000, 30},
                        Line{63, 10, 200000000, 11}, Line{-5, -5, -5, 70}}) {
    lines.push_back(l);
  }
  for (const int width : {2, 3, 4, 7, 10, 25, 101}) {
    for (const Line& l : lines) {
      const std::vector<bool> rule = RulePixels(l, width);
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
          ASSERT_EQ(rule[y * kSide + x], WidePenCovers(x, y, l.x0, l.y0, l.x1, l.y1, width))
              << width << " (" << l.x0 << "," << l.y0 << ")-(" << l.x1 << "," << l.y1 << ") at " << x << "," << y;
        }
      }
    }
  }
}

// Centres exactly half the pen away: in on the left and at the top of the
// band, out on the right, below, and at a cap's top.
TEST(WideLineRuleTest, CentresOnTheOutlineFollowTheTieRule) {
  struct Tie {
    int x, y;
    bool in;
  };
  // A 4-pixel pen from (10, 10) to (20, 10): the outline passes 2 pixels off.
  for (const Tie& t : {Tie{8, 10, true}, Tie{22, 10, false}, Tie{15, 8, true}, Tie{15, 12, false}}) {
    EXPECT_EQ(WidePenCovers(t.x, t.y, 10, 10, 20, 10, 4), t.in) << t.x << "," << t.y;
  }
  // Vertical, and a dot: the cap's top is out, its left in.
  EXPECT_FALSE(WidePenCovers(10, 8, 10, 10, 10, 20, 4));
  EXPECT_TRUE(WidePenCovers(8, 15, 10, 10, 10, 20, 4));
  EXPECT_FALSE(WidePenCovers(12, 15, 10, 10, 10, 20, 4));
  EXPECT_FALSE(WidePenCovers(10, 8, 10, 10, 10, 10, 4));
  EXPECT_TRUE(WidePenCovers(8, 10, 10, 10, 10, 10, 4));
}

}  // namespace
}  // namespace mirabo
