#pragma once

#include <cstdint>
#include <vector>

#include "backends/pixels/bmp_image.h"
#include "icon_file.h"

namespace mirabo::resgen {

inline constexpr int kEmblemSize = 32;
// The sizes the icon also holds with alpha, for Explorer's views and high DPI.
inline constexpr int kEmblemAlphaSizes[] = {16, 24, 48, 256};

// The program's emblem for the About box and the options page: a needle with
// a looped thread on a round light-blue badge, in the logo's colours; drawn
// at `size` pixels square, the badge's colour filling the corners.
BmpImage DrawEmblem(int size = kEmblemSize);
// Where the 32-pixel emblem is see-through: outside the badge.
std::vector<uint8_t> EmblemTransparency();
// The emblem at `size` pixels with alpha: opaque inside the ring, its edge
// antialiased, clear outside.
AlphaImage EmblemWithAlpha(int size);

// The emblem as an icon file: the 32 x 32, 256-colour image, then one with
// alpha for each of kEmblemAlphaSizes.
std::vector<uint8_t> EmblemIconFile();

}  // namespace mirabo::resgen
