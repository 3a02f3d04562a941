/*
 * Samples arcs, curves, petals and stars into lists of points for filling or satin. Segment counts
 * must be at least 1, since sampling divides by them. Longer outlines are built by joining pieces
 * with Append, so shared points aren't doubled.
 */
#include "shapes.h"

#include <cmath>

#include "polyline.h"

namespace mirabo::designgen {

Polyline Arc(Vec2 centre, double radiusX, double radiusY, double from, double to, int segments) {
  Polyline line;
  for (int i = 0; i <= segments; ++i) {
    const double angle = from + (to - from) * i / segments;
    line.push_back(centre + Vec2{radiusX * Cos(angle), radiusY * Sin(angle)});
  }
  return line;
}

Polyline Circle(Vec2 centre, double radius, int segments) {
  Polyline line = Arc(centre, radius, radius, 0, 2 * kPi, segments);
  // Copies the first point so the ring closes exactly, whatever the rounding in the sine and
  // cosine.
  line.back() = line.front();
  return line;
}

Polyline CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments) {
  Polyline line;
  for (int i = 0; i <= segments; ++i) {
    const double t = double(i) / segments;
    const double u = 1 - t;
    line.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  return line;
}

Polyline BezierPath(Vec2 start, const std::vector<Vec2>& controlsAndEnds, int segmentsEach) {
  Polyline line{start};
  Vec2 from = start;
  for (size_t i = 0; i + 2 < controlsAndEnds.size(); i += 3) {
    Append(line, CubicBezier(from, controlsAndEnds[i], controlsAndEnds[i + 1], controlsAndEnds[i + 2], segmentsEach));
    from = controlsAndEnds[i + 2];
  }
  return line;
}

Vec2 Petal::Axis(double t) const { return base + Rotated({t * length, 0}, angle); }

Polyline Petal::Side(int side, int segments) const {
  Polyline line;
  for (int i = 0; i <= segments; ++i) {
    const double t = double(i) / segments;
    // A leaf is widest a little before the middle and comes to a point; a
    // petal is narrow at its base and ends in a round tip.
    const double profile = tip == Tip::kPointed ? Sin(kPi * t) * (1.1 - 0.2 * t) * (0.75 + 0.25 * Sin(kPi * t))
                                                : std::sqrt(4 * t * (1 - t)) * (0.45 + 0.55 * t);
    // Works along the x axis, then turns to the petal's angle. A rounded petal 80 wide has a
    // profile of 0.725 at t = 0.5, so the edge sits 29 units from the axis.
    line.push_back(base + Rotated({t * length, side * 0.5 * width * profile}, angle));
  }
  return line;
}

Polyline Petal::Outline(int segments) const {
  // Out along the right edge and back along the left; both have zero width at base and tip, so the
  // outline closes.
  Polyline outline = Side(-1, segments);
  Append(outline, Reversed(Side(+1, segments)));
  return outline;
}

Polyline Star(Vec2 centre, double outerRadius, double innerRadius, double rotation) {
  Polyline line;
  for (int i = 0; i <= 10; ++i) {
    // Even points are the tips, odd ones the notches, 36 degrees apart; the first tip points
    // straight up when rotation is 0.
    const double radius = i % 2 == 0 ? outerRadius : innerRadius;
    line.push_back(centre + Polar(radius, rotation + kPi / 2 + i * kPi / 5));
  }
  line.back() = line.front();
  return line;
}

}  // namespace mirabo::designgen
