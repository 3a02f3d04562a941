#pragma once

#include <cstdint>
#include <vector>

#include "backends/pixels/bmp_image.h"

namespace mirabo::resgen {

// The size the setup program's welcome and finish pages give their picture.
inline constexpr int kSetupPictureWidth = 164;
inline constexpr int kSetupPictureHeight = 314;

// The picture beside those pages: the emblem on the saver's background, over
// rows of running stitches in the logo's colours.
BmpImage DrawSetupPicture();

// The picture as the 24-bit BMP file the setup program embeds.
std::vector<uint8_t> SetupPictureBmpFile();

}  // namespace mirabo::resgen
