#pragma once

#include <cstdint>
#include <vector>

namespace mirabo::resgen {

// The saver windows' class cursor: 32 x 32, monochrome, every pixel
// transparent, hot spot (0, 0), so the pointer vanishes over them.
std::vector<uint8_t> InvisibleCursorFile();

}  // namespace mirabo::resgen
