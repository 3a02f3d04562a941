// Wide lines drawn as runs of pixels, as a window gets them.
#include "backends/cairo/wide_line.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mirabo
