// Wide lines drawn as runs of pixels, as a window gets them.
#include "backends/cairo/wide_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/surface_pixels.h"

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
