#pragma once

#include <cmath>
#include <vector>

#include "trig.h"

namespace mirabo::designgen {

// A point or direction in file units (y grows upward).
struct Vec2 {
  double x = 0;
  double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(double s, Vec2 a) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, double s) { return {a.x / s, a.y / s}; }

inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// sqrt is correctly rounded everywhere, so lengths are reproducible.
inline double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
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

using Polyline = std::vector<Vec2>;

}  // namespace mirabo::designgen
