/*
 * Draws the emblem anew at the given size, then encodes it.
 */
#include "hicolor_icons.h"

#include "emblem.h"
#include "png_file.h"

namespace mirabo::resgen {

std::vector<uint8_t> HicolorIconFile(int size) { return EncodePngFile(EmblemWithAlpha(size)); }

}  // namespace mirabo::resgen
