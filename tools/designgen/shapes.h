#pragma once

#include "vec2_geometry.h"

namespace mirabo::designgen {

// Points along an elliptical arc from angle `from` to `to` (radians,
// anticlockwise when to > from), ends included.
Polyline Arc(Vec2 centre, double radiusX, double radiusY, double from, double to, int segments);
// Closed: the last point repeats the first.
Polyline Circle(Vec2 centre, double radius, int segments = 72);

Polyline CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments = 32);
// A closed outline through cubic segments: start, then (control, control,
// end) triples; the last end should equal the start.
Polyline BezierPath(Vec2 start, const std::vector<Vec2>& controlsAndEnds, int segmentsEach = 32);

// A petal or leaf lying along `angle` from its base.
struct Petal {
  enum class Tip { kPointed, kRounded };
  Vec2 base;
  double angle = 0;
  double length = 0;
  double width = 0;
  Tip tip = Tip::kPointed;

  // The axis point at fraction t of the length.
  Vec2 Axis(double t) const;
  // One edge, base to tip, at `side` (+1 left, -1 right) of the axis. Both
  // edges share their sampling so a satin can pair them.
  Polyline Side(int side, int segments = 40) const;
  // Closed.
  Polyline Outline(int segments = 40) const;
};

// A five-pointed star's closed outline.
Polyline Star(Vec2 centre, double outerRadius, double innerRadius, double rotation);

}  // namespace mirabo::designgen
