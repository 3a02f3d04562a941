#pragma once

#include "trig.h"
#include "vec2.h"

namespace mirabo::designgen {

// Design coordinates are file units with y growing upward.

inline double Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline Vec2 Normalized(Vec2 a) {
  const double length = Length(a);
  return length > 0 ? a / length : Vec2{};
}
// Turned a quarter turn counter-clockwise.
inline Vec2 Perp(Vec2 a) { return {-a.y, a.x}; }
inline Vec2 Lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }
inline Vec2 Polar(double radius, double angle) { return {radius * Cos(angle), radius * Sin(angle)}; }
inline Vec2 Rotated(Vec2 a, double angle) {
  const double c = Cos(angle);
  const double s = Sin(angle);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

}  // namespace mirabo::designgen
