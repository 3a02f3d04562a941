#pragma once

#include <cstdint>
#include <vector>

#include "icon_file.h"

namespace mirabo::resgen {

// The bytes of a PNG file of the picture, with its alpha.
std::vector<uint8_t> EncodePngFile(const AlphaImage& image);

}  // namespace mirabo::resgen
