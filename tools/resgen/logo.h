#pragma once

#include <cstdint>
#include <vector>

#include "backends/pixels/bmp_image.h"

namespace mirabo::resgen {

inline constexpr int kLogoWidth = 170;
inline constexpr int kLogoHeight = 74;

// The company logo of the saver's screen corner: the lettering "Harrowby
// Albarosa" beside a needle and thread, framed on white.
BmpImage DrawLogo();

// The logo as the 24-bit BMP file the program embeds.
std::vector<uint8_t> LogoBmpFile();

}  // namespace mirabo::resgen
