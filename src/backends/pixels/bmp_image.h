#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace mirabo {

// An RGB picture, top row first, each pixel 0x00RRGGBB (the layout of a
// cairo RGB24 surface, so rows copy straight across).
struct BmpImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// The bytes of an uncompressed 24-bit BMP file (bottom-up rows, each padded
// to four bytes), as the resource compiler embeds it.
std::vector<uint8_t> EncodeBmp(const BmpImage& image);

// Reads an uncompressed 24-bit BMP file (bottom-up or top-down); nothing for
// any other kind of file or one that is cut short.
std::optional<BmpImage> DecodeBmp(const uint8_t* data, size_t size);

}  // namespace mirabo
