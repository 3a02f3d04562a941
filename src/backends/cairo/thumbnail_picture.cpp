#include "backends/cairo/thumbnail_picture.h"

#include <algorithm>
#include <cmath>

namespace mirabo {
namespace {

// A point closer than this (in pixels, along both axes) to the last one drawn
// is skipped: the picture cannot show it, and a large design at a small size
// has tens of thousands of them.
constexpr double kSmallestStep = 0.25;
// Long polylines are stroked in parts: the rasteriser's time grows faster than
// the number of segments of one path. Where two parts meet, their caps
// overlap by less than a pixel.
constexpr size_t kSegmentsPerStroke = 256;

// One polyline in its colour, its points moved by the fit.
void StrokePolyline(cairo_t* cr, const LineDrawing& drawing, const LineDrawing::Polyline& polyline,
                    const ThumbnailFit& fit) {
  cairo_set_source_rgb(cr, RedOf(polyline.color) / 255.0, GreenOf(polyline.color) / 255.0,
                       BlueOf(polyline.color) / 255.0);
  const size_t end = polyline.first + polyline.count;
  double lastX = 0;
  double lastY = 0;
  size_t segments = 0;
  for (size_t i = polyline.first; i < end; ++i) {
    const double x = (drawing.points[i].x - fit.centreX) * fit.scale + fit.width / 2.0;
    const double y = (drawing.points[i].y - fit.centreY) * fit.scale + fit.height / 2.0;
    const bool first = i == polyline.first;
    const bool last = i + 1 == end;
    if (!first && !last && std::abs(x - lastX) < kSmallestStep && std::abs(y - lastY) < kSmallestStep) continue;
    if (first) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
    lastX = x;
    lastY = y;
    if (!first && !last && ++segments % kSegmentsPerStroke == 0) {
      cairo_stroke(cr);
      cairo_move_to(cr, x, y);
    }
  }
  // Where a polyline crosses itself within one stroke it is covered once, so
  // its colour does not build up where stitches overlap.
  cairo_stroke(cr);
}

}  // namespace

double ThumbnailPenWidth(int size) { return 1 + size / 512; }

ThumbnailFit FitThumbnail(const LineDrawing& drawing, int size) {
  ThumbnailFit fit;
  fit.penWidth = ThumbnailPenWidth(size);
  // In doubles: an extent may span the whole 32-bit range.
  const auto real = [](int32_t value) { return static_cast<double>(value); };
  const double width = real(drawing.maxX) - drawing.minX;
  const double height = real(drawing.maxY) - drawing.minY;
  fit.centreX = (real(drawing.minX) + drawing.maxX) / 2;
  fit.centreY = (real(drawing.minY) + drawing.maxY) / 2;
  const double longest = std::max(width, height);
  fit.width = size;
  fit.height = size;
  if (longest <= 0) return fit;

  const double margin = size / 32.0 + fit.penWidth / 2;
  fit.scale = (size - 2 * margin) / longest;
  const auto shorter = [&](double side) { return std::max(1, static_cast<int>(std::lround(size * side / longest))); };
  if (width >= height) {
    fit.height = shorter(height);
  } else {
    fit.width = shorter(width);
  }
  return fit;
}

SurfaceHandle DrawThumbnail(const LineDrawing& drawing, int size) {
  const ThumbnailFit fit = FitThumbnail(drawing, size);
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fit.width, fit.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return surface;
  const ContextHandle context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  // Round ends and corners, as thread lies; a mitre would spike at every
  // sharp turn of a satin stitch.
  cairo_set_line_width(cr, fit.penWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  for (const LineDrawing::Polyline& polyline : drawing.polylines) StrokePolyline(cr, drawing, polyline, fit);
  cairo_surface_flush(surface.get());
  return surface;
}

}  // namespace mirabo
