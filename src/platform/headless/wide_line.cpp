#include "platform/headless/wide_line.h"

#include <algorithm>

#include "platform/headless/cairo_handles.h"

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
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return false;
  s = {s.x0 + enter * dx, s.y0 + enter * dy, s.x0 + leave * dx, s.y0 + leave * dy};
  return true;
}

}  // namespace

void DrawWideLine(cairo_surface_t* surface, int x0, int y0, int x1, int y1, int width, COLORREF color) {
  const double margin = width;
  Segment segment{x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5};
  if (!ClipToBox(segment, -margin, -margin, cairo_image_surface_get_width(surface) + margin,
                 cairo_image_surface_get_height(surface) + margin)) {
    return;
  }
  ContextHandle cr(cairo_create(surface));
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr.get(), RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
  cairo_set_line_width(cr.get(), width);
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr.get(), segment.x0, segment.y0);
  cairo_line_to(cr.get(), segment.x1, segment.y1);
  cairo_stroke(cr.get());
}

}  // namespace mirabo
