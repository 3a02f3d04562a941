/*
 * Draws wide lines with Cairo in two ways: straight onto a surface, or through a temporary mask
 * whose covered pixels go to a PixelTarget as horizontal runs. Both move the end points to pixel
 * centres, clip the segment to the target area widened by the pen width and share the same stroke
 * settings.
 */
#include "platform/cairo/wide_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/cairo/cairo_handles.h"
#include "platform/cairo/surface_pixels.h"

namespace mirabo {

namespace {

struct Segment {
  double x0, y0, x1, y1;
};

// Liang-Barsky: cuts the segment down to the box. Cairo's fixed-point
// coordinates overflow far off the surface, so such lines are shortened
// first; the box has room for the caps, so nothing visible changes.
bool ClipToBox(Segment& s, double left, double top, double right, double bottom) {
  const double dx = s.x1 - s.x0;
  const double dy = s.y1 - s.y0;
  double enter = 0.0;
  double leave = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x0 - left, right - s.x0, s.y0 - top, bottom - s.y0};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: no division is possible, and the segment is either wholly outside it
    // or not limited by it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p enters the box across this edge, a positive one leaves. With left -3, x from
    // -53 to 147 gives t = -50 / -200 = 0.25.
    if (p[i] < 0.0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return false;
  // The right side is complete before the assignment, so the second end still uses the old x0 and
  // y0.
  s = {s.x0 + enter * dx, s.y0 + enter * dy, s.x0 + leave * dx, s.y0 + leave * dy};
  return true;
}

void StrokeSegment(cairo_t* cr, const Segment& segment, int width) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, segment.x0, segment.y0);
  cairo_line_to(cr, segment.x1, segment.y1);
  cairo_stroke(cr);
}

}  // namespace

void DrawWideLine(cairo_surface_t* image, SurfaceExtent extent, int x0, int y0, int x1, int y1, int width,
                  COLORREF color) {
  const double margin = width;
  Segment segment{x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5};
  if (!ClipToBox(segment, -margin, -margin, extent.width + margin, extent.height + margin)) return;
  ContextHandle cr(cairo_create(image));
  cairo_set_source_rgb(cr.get(), RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
  StrokeSegment(cr.get(), segment, width);
}

void DrawWideLineRuns(PixelTarget& pixels, int x0, int y0, int x1, int y1, int width, COLORREF color) {
  const double margin = width;
  Segment segment{x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5};
  if (!ClipToBox(segment, -margin, -margin, pixels.Width() + margin, pixels.Height() + margin)) return;

  // Padding by the full width leaves room beyond the caps, which reach half of it; clamping keeps
  // the mask within the target.
  const auto left = static_cast<int>(std::max(0.0, std::floor(std::min(segment.x0, segment.x1) - width)));
  const auto top = static_cast<int>(std::max(0.0, std::floor(std::min(segment.y0, segment.y1) - width)));
  const auto right =
      static_cast<int>(std::min<double>(pixels.Width(), std::ceil(std::max(segment.x0, segment.x1) + width)));
  const auto bottom =
      static_cast<int>(std::min<double>(pixels.Height(), std::ceil(std::max(segment.y0, segment.y1) + width)));
  if (right <= left || bottom <= top) return;

  SurfaceHandle mask(cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top));
  {
    ContextHandle cr(cairo_create(mask.get()));
    // Lets the segment keep its target coordinates while the mask starts at (left, top).
    cairo_translate(cr.get(), -left, -top);
    StrokeSegment(cr.get(), segment, width);
  }
  // Cairo requires a flush before the pixels are read directly.
  cairo_surface_flush(mask.get());
  const unsigned char* data = cairo_image_surface_get_data(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  const uint32_t pixel = PixelOf(color);
  for (int y = 0; y < bottom - top; ++y) {
    const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < right - left;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      // Coverage 0, 0, 255, 255, 255, 0 gives start 2 and x 5, so one fill of three pixels.
      const int start = x;
      while (x < right - left && row[x] != 0) ++x;
      pixels.FillRect(left + start, top + y, x - start, 1, pixel);
    }
  }
}

}  // namespace mirabo
