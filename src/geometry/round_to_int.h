#pragma once

#include <cstdint>
#include <limits>

namespace mirabo {

// Inline: called twice per point on every showing of up to 64,000 points.

// Cut toward zero. Values beyond the 32-bit range saturate instead of being
// undefined; NaN gives 0.
inline int32_t TruncateToInt(double value) {
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  if (value > kLowest && value < kHighest) return static_cast<int32_t>(value);
  if (value <= kLowest) return std::numeric_limits<int32_t>::min();
  if (value >= kHighest) return std::numeric_limits<int32_t>::max();
  return 0;
}

// Nearest integer, halves away from zero; saturating like TruncateToInt.
inline int32_t RoundToInt(double value) {
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  // Only values strictly inside the range may round outward by one.
  if (!(value > kLowest && value < kHighest)) return TruncateToInt(value);
  const auto truncated = static_cast<int32_t>(value);
  const double fraction = value - truncated;
  // No branches: the fractions of turned points are random, and mispredicted
  // branches would cost more than the arithmetic.
  return truncated + (fraction >= 0.5) - (fraction <= -0.5);
}

// Stores a 64-bit intermediate into a 32-bit field the way 32-bit arithmetic
// would have wrapped it; keeps absurd settings from being undefined behaviour.
inline int32_t Wrap32(int64_t value) { return static_cast<int32_t>(value); }

}  // namespace mirabo
