#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mirabo::resgen {

// A palette picture with a transparency mask: an icon's classic image, or a
// cursor's. Rows run top first.
struct IndexedImage {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 8;             // 1 or 8
  std::vector<uint32_t> palette;    // 0xRRGGBB; padded with black to 2^bitsPerPixel
  std::vector<uint8_t> indexes;     // one per pixel
  std::vector<uint8_t> transparent; // one per pixel, nonzero where the screen shows through
};

// A true-colour picture with its own alpha (up to 256 x 256 in an icon file). Rows run top
// first; pixels are 0xAARRGGBB, not premultiplied.
struct AlphaImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The bytes of an icon file (.ico): the palette image first in the
// directory, then the images with alpha in the order given.
std::vector<uint8_t> EncodeIconFile(const IndexedImage& image, const std::vector<AlphaImage>& alphaImages = {});
// The bytes of a one-image cursor file (.cur) with its hot spot.
std::vector<uint8_t> EncodeCursorFile(const IndexedImage& image, int hotSpotX, int hotSpotY);

}  // namespace mirabo::resgen
