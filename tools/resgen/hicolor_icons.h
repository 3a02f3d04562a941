#pragma once

#include <cstdint>
#include <vector>

namespace mirabo::resgen {

// The emblem for the Linux desktop's icon theme, one PNG with alpha for each
// of these sizes (installed as share/icons/hicolor/NxN/apps/mirabokun.png).
inline constexpr int kHicolorSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

std::vector<uint8_t> HicolorIconFile(int size);

}  // namespace mirabo::resgen
