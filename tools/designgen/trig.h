#pragma once

namespace mirabo::designgen {

inline constexpr double kPi = 3.14159265358979323846;

inline constexpr double Degrees(double degrees) { return degrees * kPi / 180.0; }

// Sine and cosine from plain arithmetic only: the committed sample designs
// must come out byte for byte the same whatever maths library is linked.
double Sin(double angle);
double Cos(double angle);

}  // namespace mirabo::designgen
