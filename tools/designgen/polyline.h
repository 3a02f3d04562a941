#pragma once

#include "vec2_geometry.h"

namespace mirabo::designgen {

double PathLength(const Polyline& line);
bool IsClosed(const Polyline& line);
Polyline Reversed(Polyline line);

// The point at fraction t (0..1) of the way along the line.
Vec2 PointAt(const Polyline& line, double t);

// Even steps of at most `step` units, but sharp corners are kept as stitch
// points so that outlines stay crisp.
Polyline Resample(const Polyline& line, double step);

// Splits segments longer than maxSegment; the shape is unchanged.
Polyline Densified(const Polyline& line, double maxSegment);

// Appends `tail`, dropping its first point when it repeats the last one.
void Append(Polyline& line, const Polyline& tail);

// An affine map: rotation, scale, shear, mirror and offset in one.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1;  // x' = a x + b y, y' = c x + d y
  Vec2 offset;

  static Transform Translate(Vec2 by) { return {1, 0, 0, 1, by}; }
  static Transform Rotate(double angle);
  static Transform Scale(double sx, double sy) { return {sx, 0, 0, sy, {}}; }
  static Transform MirrorX() { return Scale(-1, 1); }
  static Transform ShearX(double perUnitY) { return {1, perUnitY, 0, 1, {}}; }

  Vec2 operator()(Vec2 p) const { return Vec2{a * p.x + b * p.y, c * p.x + d * p.y} + offset; }
  Polyline operator()(const Polyline& line) const;
  // This map applied after `first`.
  Transform After(const Transform& first) const;
  // A mirror turns clockwise outlines anticlockwise; satin sides swap with it.
  bool Flips() const { return a * d - b * c < 0; }
};

}  // namespace mirabo::designgen
