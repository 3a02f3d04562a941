#pragma once

#include <cstdint>
#include <vector>

#include "backends/cairo/bmp_image.h"

namespace mirabo::resgen {

inline constexpr int kEmblemSize = 32;

// The program's emblem for the About box and the options page: a needle with
// a looped thread on a round light-blue badge, in the logo's colours.
BmpImage DrawEmblem();
// Where the emblem is see-through: outside the badge.
std::vector<uint8_t> EmblemTransparency();

// The emblem as a 32 x 32, 256-colour icon file.
std::vector<uint8_t> EmblemIconFile();

}  // namespace mirabo::resgen
