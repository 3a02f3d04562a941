#include "backends/pixels/pen_reach.h"

#include <algorithm>
#include <cmath>

namespace mirabo {

namespace {

// Pens reaching no further than this are left to cairo when their box meets
// the surface, as the settings' pens always are.
constexpr double kLeastMeasuredReach = 32;

double DistanceToSegment(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double lengthSquared = dx * dx + dy * dy;
  const double t = lengthSquared > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / lengthSquared, 0.0, 1.0) : 0;
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// Distance from the segment to the rectangle [0, width] x [0, height].
double DistanceToRectangle(double x0, double y0, double x1, double y1, double width, double height) {
  const auto inside = [&](double x, double y) { return x >= 0 && y >= 0 && x <= width && y <= height; };
  if (inside(x0, y0) || inside(x1, y1)) return 0;
  const double corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  // A segment crossing an edge meets the rectangle.
  const auto side = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  double nearest = HUGE_VAL;
  for (int i = 0; i < 4; ++i) {
    const double* a = corners[i];
    const double* b = corners[(i + 1) % 4];
    const double s0 = side(a[0], a[1], b[0], b[1], x0, y0);
    const double s1 = side(a[0], a[1], b[0], b[1], x1, y1);
    const double s2 = side(x0, y0, x1, y1, a[0], a[1]);
    const double s3 = side(x0, y0, x1, y1, b[0], b[1]);
    if (((s0 <= 0 && s1 >= 0) || (s0 >= 0 && s1 <= 0)) && ((s2 <= 0 && s3 >= 0) || (s2 >= 0 && s3 <= 0))) return 0;
    nearest = std::min({nearest, DistanceToSegment(a[0], a[1], x0, y0, x1, y1),
                        DistanceToSegment(x0, y0, a[0], a[1], b[0], b[1]),
                        DistanceToSegment(x1, y1, a[0], a[1], b[0], b[1])});
  }
  return nearest;
}

// Where a row crosses the disc of radius r around (cx, cy).
void WidenByDisc(double cx, double cy, double r, double y, double& left, double& right) {
  const double dy = y - cy;
  if (std::abs(dy) > r) return;
  // Factored, the product keeps the little that dy takes off a huge radius.
  const double half = std::sqrt((r - dy) * (r + dy));
  left = std::min(left, cx - half);
  right = std::max(right, cx + half);
}

}  // namespace

PenReach ReachOfPen(double x0, double y0, double x1, double y1, double width, SurfaceExtent extent) {
  const double reach = width / 2;
  const double w = extent.width;
  const double h = extent.height;
  // This runs for every stitch: the cheap looks come first. A line whose box,
  // widened by the pen, misses the surface cannot reach it.
  const double margin = reach + 1;
  if (std::max(x0, x1) < -margin || std::max(y0, y1) < -margin || std::min(x0, x1) > w + margin ||
      std::min(y0, y1) > h + margin) {
    return PenReach::kNone;
  }
  // A narrow pen passing a corner costs cairo little; a wide one is measured.
  if (reach > kLeastMeasuredReach && DistanceToRectangle(x0, y0, x1, y1, w, h) > margin) return PenReach::kNone;
  // No point lies closer than half the diagonal to every corner, so a pen
  // no wider than the diagonal covers no surface.
  if (reach <= 1 || 4 * (reach - 1) * (reach - 1) <= w * w + h * h) return PenReach::kPart;
  // The distance from a segment is convex, so the farthest point of the
  // surface is one of its corners.
  double farthest = 0;
  for (const double cx : {0.0, static_cast<double>(extent.width)}) {
    for (const double cy : {0.0, static_cast<double>(extent.height)}) {
      farthest = std::max(farthest, DistanceToSegment(cx, cy, x0, y0, x1, y1));
    }
  }
  return farthest < reach - 1 ? PenReach::kAll : PenReach::kPart;
}

bool PenRow(double x0, double y0, double x1, double y1, double width, int y, int limit, int& first, int& end) {
  const double r = width / 2;
  const double cy = y + 0.5;
  // The pen's shape is convex: its row is one span, the hull of what the two
  // end discs and the band between them give.
  double left = HUGE_VAL;
  double right = -HUGE_VAL;
  WidenByDisc(x0, y0, r, cy, left, right);
  WidenByDisc(x1, y1, r, cy, left, right);
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double length = std::hypot(dx, dy);
  if (length > 0 && dx != 0) {
    // Within the band: |normal . (p - p0)| <= r and 0 <= along <= length,
    // both linear in x along the row.
    const double nx = -dy / length, ny = dx / length;
    const double ux = dx / length, uy = dy / length;
    double low = -HUGE_VAL, high = HUGE_VAL;
    const auto clamp = [&](double coefficient, double offset, double from, double to) {
      // from <= coefficient * x + offset <= to
      if (coefficient == 0) {
        if (offset < from || offset > to) low = HUGE_VAL;
        return;
      }
      double a = (from - offset) / coefficient, b = (to - offset) / coefficient;
      if (a > b) std::swap(a, b);
      low = std::max(low, a);
      high = std::min(high, b);
    };
    clamp(nx, ny * (cy - y0) - nx * x0, -r, r);
    clamp(ux, uy * (cy - y0) - ux * x0, 0, length);
    if (low <= high) {
      left = std::min(left, low);
      right = std::max(right, high);
    }
  } else if (length > 0 && cy >= std::min(y0, y1) && cy <= std::max(y0, y1)) {
    // A vertical segment: the band is [x0 - r, x0 + r] on the rows it spans.
    left = std::min(left, x0 - r);
    right = std::max(right, x0 + r);
  }
  if (left > right) return false;
  // Centres x + 0.5 within [left, right].
  first = static_cast<int>(std::clamp(std::ceil(left - 0.5), 0.0, static_cast<double>(limit)));
  end = static_cast<int>(std::clamp(std::floor(right - 0.5) + 1, 0.0, static_cast<double>(limit)));
  return first < end;
}

bool SettledByReach(PenReach reach, int width) { return reach != PenReach::kPart || width > kWidestStrokedPen; }

void DrawSettledLine(PixelTarget& pixels, PenReach reach, double x0, double y0, double x1, double y1, int width,
                     uint32_t pixel) {
  if (reach == PenReach::kNone) return;
  if (reach == PenReach::kAll) {
    pixels.FillRect(0, 0, pixels.Width(), pixels.Height(), pixel);
    return;
  }
  for (int y = 0; y < pixels.Height(); ++y) {
    int first = 0;
    int end = 0;
    if (PenRow(x0, y0, x1, y1, width, y, pixels.Width(), first, end)) pixels.FillRect(first, y, end - first, 1, pixel);
  }
}

}  // namespace mirabo
