#pragma once

#include <cstdint>
#include <vector>

namespace mirabo::resgen {

// The emblem for the Linux desktop's icon theme as a PNG with alpha, `size`
// pixels square (installed as share/icons/hicolor/NxN/apps/mirabokun.png).
std::vector<uint8_t> HicolorIconFile(int size);

}  // namespace mirabo::resgen
