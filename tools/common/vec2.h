#pragma once

#include <cmath>
#include <vector>

namespace mirabo {

// A point or direction in the plane, for the generators of our sample designs
// and pictures.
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

using Polyline = std::vector<Vec2>;

}  // namespace mirabo
