#include "trig.h"

#include <cmath>

namespace mirabo::designgen {

double Sin(double angle) {
  // Into [-pi, pi], then by symmetry into [-pi/2, pi/2] where the series
  // converges fast. floor is exact, so this stays reproducible.
  double x = angle - 2.0 * kPi * std::floor((angle + kPi) / (2.0 * kPi));
  if (x > kPi / 2) x = kPi - x;
  if (x < -kPi / 2) x = -kPi - x;
  const double x2 = x * x;
  // Taylor series to x^23, evaluated from the innermost term outward.
  double sum = 1.0;
  for (int n = 23; n >= 3; n -= 2) sum = 1.0 - sum * x2 / (double(n) * double(n - 1));
  return x * sum;
}

double Cos(double angle) { return Sin(angle + kPi / 2); }

}  // namespace mirabo::designgen
