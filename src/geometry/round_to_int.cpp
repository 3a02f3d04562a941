/*
 * Converts doubles to 32-bit integers with the range checked before the cast, because casting NaN
 * or an out-of-range double is undefined.
 */
#include "geometry/round_to_int.h"

#include <cmath>
#include <limits>

namespace mirabo {

int32_t TruncateToInt(double value) {
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  if (std::isnan(value)) return 0;
  if (value <= kMin) return std::numeric_limits<int32_t>::min();
  if (value >= kMax) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

int32_t RoundToInt(double value) {
  const int32_t truncated = TruncateToInt(value);
  const double fraction = value - truncated;
  if (value >= 0 && fraction >= 0.5 && truncated < std::numeric_limits<int32_t>::max()) return truncated + 1;
  // Negative values carry a negative fraction: -2.5 is cut to -2, leaving -0.5, and gives -3.
  if (value < 0 && fraction <= -0.5 && truncated > std::numeric_limits<int32_t>::min()) return truncated - 1;
  return truncated;
}

}  // namespace mirabo
