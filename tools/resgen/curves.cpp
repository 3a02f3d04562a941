/*
 * Turns cubic Bézier curves into points along them. AppendCubic does the evaluation, and the other
 * two functions chain its calls, each piece starting where the last one ended.
 */
#include "curves.h"

#include <cstddef>

namespace mirabo::resgen {

namespace {

// How far a quarter circle's cubic controls reach along the tangents.
constexpr double kQuarterControl = 0.5522847498307936;

}  // namespace

void AppendCubic(Polyline& line, Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, int pieces) {
  // At i = pieces, u is 0, so the last point is exactly `to` and pieces join without a gap.
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces;
    const double u = 1.0 - t;
    line.push_back((u * u * u) * from + (3.0 * u * u * t) * control1 + (3.0 * u * t * t) * control2 +
                   (t * t * t) * to);
  }
}

Polyline CubicPath(Vec2 start, const std::vector<Vec2>& controlsAndEnds, int piecesEach) {
  Polyline line{start};
  // A trailing group of fewer than three points is ignored: seven points make two pieces.
  for (std::size_t i = 0; i + 2 < controlsAndEnds.size(); i += 3) {
    AppendCubic(line, line.back(), controlsAndEnds[i], controlsAndEnds[i + 1], controlsAndEnds[i + 2], piecesEach);
  }
  return line;
}

Polyline Ellipse(Vec2 centre, double radiusX, double radiusY, int piecesPerQuarter) {
  const double kx = kQuarterControl * radiusX;
  const double ky = kQuarterControl * radiusY;
  const Vec2 top = centre + Vec2{0, radiusY};
  const Vec2 right = centre + Vec2{radiusX, 0};
  const Vec2 bottom = centre + Vec2{0, -radiusY};
  const Vec2 left = centre + Vec2{-radiusX, 0};
  Polyline line{top};
  AppendCubic(line, top, top + Vec2{kx, 0}, right + Vec2{0, ky}, right, piecesPerQuarter);
  AppendCubic(line, right, right + Vec2{0, -ky}, bottom + Vec2{kx, 0}, bottom, piecesPerQuarter);
  AppendCubic(line, bottom, bottom + Vec2{-kx, 0}, left + Vec2{0, -ky}, left, piecesPerQuarter);
  // The last quarter ends on the top point again, so 12 pieces per quarter give 49 points and a
  // stroked outline closes.
  AppendCubic(line, left, left + Vec2{0, ky}, top + Vec2{-kx, 0}, top, piecesPerQuarter);
  return line;
}

}  // namespace mirabo::resgen
