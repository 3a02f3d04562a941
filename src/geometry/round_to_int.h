#pragma once

#include <cstdint>

namespace mirabo {

// Nearest integer, halves away from zero. Values beyond the 32-bit range
// saturate instead of being undefined.
int32_t RoundToInt(double value);

// Cut toward zero, saturating like RoundToInt.
int32_t TruncateToInt(double value);

// Stores a 64-bit intermediate into a 32-bit field the way 32-bit arithmetic
// would have wrapped it; keeps absurd settings from being undefined behaviour.
inline int32_t Wrap32(int64_t value) { return static_cast<int32_t>(value); }

}  // namespace mirabo
