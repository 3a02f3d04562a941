#pragma once

#include <cstdint>

namespace mirabo {

// X resource ids keep their top three bits clear; Xlib would cut a larger id
// to 32 bits and name some other window (the root, for 2^32 + its id).
inline constexpr uint64_t kLargestXWindowId = 0x1FFFFFFFu;

// True when an X window could have this id; 0 (no window) counts as fitting.
inline bool IsXWindowId(uint64_t id) { return id <= kLargestXWindowId; }

}  // namespace mirabo
