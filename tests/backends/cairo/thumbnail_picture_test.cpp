// Thumbnails: the fit of a drawing into a square and its pixels.
#include "backends/cairo/thumbnail_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

namespace mirabo {
namespace {

constexpr COLORREF kRed = 0x020000FF;
constexpr COLORREF kBlue = 0x02FF0000;
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

LineDrawing Extent(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
  LineDrawing drawing;
  drawing.minX = minX;
  drawing.minY = minY;
  drawing.maxX = maxX;
  drawing.maxY = maxY;
  return drawing;
}

void AddPolyline(LineDrawing& drawing, COLORREF color, std::initializer_list<LineDrawing::Point> points) {
  drawing.polylines.push_back({color, drawing.points.size(), points.size()});
  drawing.points.insert(drawing.points.end(), points);
}

// A surface pixel as cairo keeps it: premultiplied 0xAARRGGBB.
uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}
uint32_t Opaque(COLORREF color) {
  return 0xFF000000u | uint32_t{RedOf(color)} << 16 | uint32_t{GreenOf(color)} << 8 | BlueOf(color);
}

// The smallest rectangle holding every pixel that is not fully transparent.
struct Inked {
  int left = std::numeric_limits<int>::max(), top = left, right = -1, bottom = -1;
};
Inked InkedPixels(cairo_surface_t* surface) {
  Inked inked;
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
      if (PixelAt(surface, x, y) >> 24 == 0) continue;
      inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x), std::max(inked.bottom, y)};
    }
  }
  return inked;
}

TEST(ThumbnailPictureTest, TheLongestSideIsTheSizeAndTheOtherInProportion) {
  struct Case {
    LineDrawing extent;
    int size;
    int width;
    int height;
  };
  const Case cases[] = {
      {Extent(0, 0, 1000, 500), 256, 256, 128},
      {Extent(-300, -700, 200, 300), 256, 128, 256},  // tall, off the origin
      {Extent(5, 5, 305, 305), 16, 16, 16},
      {Extent(0, 0, 1000, 333), 2048, 2048, 682},   // 681.984 rounds up
      {Extent(0, 0, 1000, 0), 256, 256, 1},         // a flat line keeps a row
      {Extent(0, 0, 1, 1000), 64, 1, 64},           // 0.064 of a pixel keeps a column
      {Extent(7, 7, 7, 7), 100, 100, 100},          // a single point makes a square
      {Extent(kIntMin, kIntMin, kIntMax, 0), 256, 256, 128},  // no overflow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.extent.minX << "," << c.extent.minY << " " << c.extent.maxX << ","
                                    << c.extent.maxY << " at " << c.size);
    const ThumbnailFit fit = FitThumbnail(c.extent, c.size);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    const SurfaceHandle picture = DrawThumbnail(c.extent, c.size);
    ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(picture.get()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(cairo_image_surface_get_width(picture.get()), c.width);
    EXPECT_EQ(cairo_image_surface_get_height(picture.get()), c.height);
  }
}

TEST(ThumbnailPictureTest, ThePenIsOnePixelUntilTheSizeIsLarge) {
  const std::pair<int, double> cases[] = {{16, 1}, {256, 1}, {511, 1}, {512, 2}, {1024, 3}, {2048, 5}};
  for (const auto& [size, width] : cases) {
    SCOPED_TRACE(size);
    EXPECT_EQ(ThumbnailPenWidth(size), width);
    EXPECT_EQ(FitThumbnail(Extent(0, 0, 10, 10), size).penWidth, width);
  }
}

// A frame from (0, 0) to (200, 100) at 256: scaled by (256 - 2 * 8.5) / 200,
// the margin a 32nd of the size and half the pen; centred across.
TEST(ThumbnailPictureTest, TheDrawingIsCentredWithAMargin) {
  LineDrawing drawing = Extent(0, 0, 200, 100);
  AddPolyline(drawing, kRed, {{0, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}});
  const SurfaceHandle picture = DrawThumbnail(drawing, 256);
  ASSERT_EQ(cairo_image_surface_get_height(picture.get()), 128);
  const Inked inked = InkedPixels(picture.get());
  EXPECT_EQ(inked.left, 8);
  EXPECT_EQ(inked.right, 247);
  EXPECT_EQ(inked.top, 3);  // 128 / 2 - 119.5 / 2 - the half pen = 3.75
  EXPECT_EQ(inked.bottom, 124);
  EXPECT_EQ(PixelAt(picture.get(), 0, 0), 0u) << "the background is transparent";
  EXPECT_EQ(PixelAt(picture.get(), 128, 64), 0u) << "inside the frame";
}

// At 1024 the pen is 3 pixels and a frame of 100 lands on 33.5 + 9.57 * k:
// the top edge covers rows 32 to 34 whole.
TEST(ThumbnailPictureTest, EachPolylineInItsColourAndNoLineBetweenThem) {
  LineDrawing drawing = Extent(0, 0, 100, 100);
  AddPolyline(drawing, kRed, {{0, 0}, {100, 0}});
  // Joined to the red line's end, it would cross the centre.
  AddPolyline(drawing, kBlue, {{0, 100}, {100, 100}});
  AddPolyline(drawing, kBlue, {{50, 0}, {50, 0}});  // one spot, drawn over the red
  const SurfaceHandle picture = DrawThumbnail(drawing, 1024);
  cairo_surface_t* surface = picture.get();
  ASSERT_EQ(cairo_image_surface_get_width(surface), 1024);

  for (int row : {32, 33, 34}) EXPECT_EQ(PixelAt(surface, 300, row), Opaque(kRed)) << row;
  for (int row : {31, 35}) EXPECT_EQ(PixelAt(surface, 300, row) >> 24, 0u) << "beyond the pen: " << row;
  EXPECT_EQ(PixelAt(surface, 300, 990), Opaque(kBlue));
  EXPECT_EQ(PixelAt(surface, 512, 33), Opaque(kBlue)) << "later lines lie on earlier ones";
  EXPECT_EQ(PixelAt(surface, 512, 512), 0u);
}

// Long polylines are stroked in parts: 140 uprights 100 high and 10 apart,
// joined at the top and the bottom by turns, are 279 segments. At 1024 an
// upright stands every 6.88 pixels, 68.8 high.
TEST(ThumbnailPictureTest, ALongPolylineIsDrawnWhole) {
  LineDrawing drawing = Extent(0, 0, 1390, 100);
  drawing.polylines.push_back({kRed, 0, 280});
  for (int32_t k = 0; k < 140; ++k) {
    const bool up = k % 2 == 1;
    drawing.points.push_back({10 * k, up ? 100 : 0});
    drawing.points.push_back({10 * k, up ? 0 : 100});
  }
  const SurfaceHandle picture = DrawThumbnail(drawing, 1024);
  ASSERT_EQ(cairo_image_surface_get_height(picture.get()), 74);
  const double scale = (1024 - 2 * 33.5) / 1390.0;
  for (int k = 0; k < 140; ++k) {
    const int x = static_cast<int>((10 * k - 695) * scale + 512);
    EXPECT_EQ(PixelAt(picture.get(), x, 37), Opaque(kRed)) << "upright " << k;
    if (k < 139) {
      EXPECT_EQ(PixelAt(picture.get(), x + 3, 37), 0u) << "beside upright " << k;
    }
  }
}

// 3600 points a tenth of a degree apart on a circle: at 64 pixels a step is
// under a tenth of a pixel, and most are skipped; the circle stays round.
TEST(ThumbnailPictureTest, StepsFinerThanAPixelKeepTheShape) {
  LineDrawing drawing = Extent(-1000, -1000, 1000, 1000);
  drawing.polylines.push_back({kBlue, 0, 3601});
  for (int i = 0; i <= 3600; ++i) {
    const double angle = i * 3.14159265358979 / 1800;
    drawing.points.push_back({static_cast<int32_t>(std::lround(1000 * std::cos(angle))),
                              static_cast<int32_t>(std::lround(1000 * std::sin(angle)))});
  }
  const SurfaceHandle picture = DrawThumbnail(drawing, 64);
  // Radius (64 - 2 * 2.5) / 2 = 29.5 around (32, 32).
  const int onCircle[][2] = {{61, 32}, {2, 32}, {32, 61}, {32, 2}, {52, 52}, {11, 11}, {52, 11}, {11, 52}};
  for (const auto& [x, y] : onCircle) EXPECT_GT(PixelAt(picture.get(), x, y) >> 24, 0u) << x << "," << y;
  EXPECT_EQ(InkedPixels(picture.get()).left, 2);
  EXPECT_EQ(PixelAt(picture.get(), 32, 32), 0u);
  EXPECT_EQ(PixelAt(picture.get(), 45, 45), 0u);
}

}  // namespace
}  // namespace mirabo
