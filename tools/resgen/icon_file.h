#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirabo::resgen {

// A palette picture with a transparency mask: the one image of an icon or
// cursor file. Rows run top first.
struct IndexedImage {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 8;             // 1 or 8
  std::vector<uint32_t> palette;    // 0xRRGGBB; padded with black to 2^bitsPerPixel
  std::vector<uint8_t> indexes;     // one per pixel
  std::vector<uint8_t> transparent; // one per pixel, nonzero where the screen shows through
};

// The bytes of a one-image icon file (.ico).
std::vector<uint8_t> EncodeIconFile(const IndexedImage& image);
// The bytes of a one-image cursor file (.cur) with its hot spot.
std::vector<uint8_t> EncodeCursorFile(const IndexedImage& image, int hotSpotX, int hotSpotY);

}  // namespace mirabo::resgen
