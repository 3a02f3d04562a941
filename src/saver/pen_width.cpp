#include "saver/pen_width.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mirabo {
namespace {

// Distance from (px, py) to the segment from (x0, y0) to (x1, y1).
double DistanceToSegment(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((px - x0) * dx + (py - y0) * dy) / lengthSquared : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

}  // namespace

int PenWidthOf(int penSize) { return penSize == INT_MAX ? INT_MAX : penSize + 1; }

int VisiblePenWidth(int width, int x0, int y0, int x1, int y1, int windowWidth, int windowHeight) {
  // A window without pixels shows nothing of any pen.
  if (windowWidth <= 0 || windowHeight <= 0) return width;
  // A pen narrower than twice the window's diagonal needs no look; most pens
  // are. Compared in squares: this runs for every stitch.
  const double w = windowWidth;
  const double h = windowHeight;
  const double pen = width;
  if (pen <= 0 || pen * pen <= 4 * (w * w + h * h)) return width;
  // The distance from a segment is convex, so the window's farthest point
  // from it is one of its corners.
  double farthest = 0;
  for (const double cx : {0.0, static_cast<double>(windowWidth)}) {
    for (const double cy : {0.0, static_cast<double>(windowHeight)}) {
      farthest = std::max(farthest, DistanceToSegment(cx, cy, x0, y0, x1, y1));
    }
  }
  // Two pixels to spare for the rounding of the pen's edge.
  const double covering = 2 * std::ceil(farthest) + 4;
  return covering < width ? static_cast<int>(covering) : width;
}

}  // namespace mirabo
