#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/cairo/cairo_handles.h"
#include "platform/colorref.h"

namespace mirabo {

// The sizes a thumbnail may ask for: its longest side in pixels.
inline constexpr int kSmallestThumbnail = 16;
inline constexpr int kLargestThumbnail = 2048;

// Coloured polylines in whole units, y growing downward: a line joins each
// point of a polyline to the next.
struct LineDrawing {
  struct Point {
    int32_t x;
    int32_t y;
  };
  struct Polyline {
    COLORREF color;
    size_t first;  // index into points
    size_t count;
  };
  std::vector<Point> points;
  std::vector<Polyline> polylines;
  // The extent fitted into the picture, edges included.
  int32_t minX = 0;
  int32_t minY = 0;
  int32_t maxX = 0;
  int32_t maxY = 0;
};

// Where a drawing lands in a thumbnail: a device point is (x - centreX) *
// scale + width / 2 (and likewise for y).
struct ThumbnailFit {
  int width = 0;
  int height = 0;
  double scale = 1;
  double centreX = 0;
  double centreY = 0;
  double penWidth = 1;
};

// The pen for a thumbnail of `size`: one pixel up to 511, then a pixel more
// for every further 512, so a large picture does not look faint.
double ThumbnailPenWidth(int size);

// The longest side is `size` and the other in the extent's proportion (at
// least a pixel; a single point makes a square). The extent is centred and
// scaled to leave a margin of a 32nd of the size plus half the pen.
ThumbnailFit FitThumbnail(const LineDrawing& drawing, int size);

// The drawing unturned, fitted by FitThumbnail, on a transparent ARGB32 image:
// round caps and joins, antialiased. The surface's status tells whether
// it could be made.
SurfaceHandle DrawThumbnail(const LineDrawing& drawing, int size);

}  // namespace mirabo
