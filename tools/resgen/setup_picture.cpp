/*
 * Builds the picture in memory from back to front, then encodes it as a BMP. The emblem is blended
 * over a flat background by its alpha, and the stitches then overwrite pixels outright. Pixel
 * writes have no bounds check, so the layout constants must keep both inside the image.
 */
#include "setup_picture.h"

#include "emblem.h"

namespace mirabo::resgen {

namespace {

constexpr uint32_t kBackground = 0xBED7FF;  // the saver's
constexpr uint32_t kStitchColours[] = {0x1F3A66, 0xB8305A, 0x5E6878};
constexpr int kEmblemPixels = 128;
constexpr int kEmblemTop = 48;
constexpr int kFirstStitchRow = 216;
constexpr int kStitchRowGap = 18;
constexpr int kStitchLength = 9;
constexpr int kStitchGap = 5;
constexpr int kStitchThickness = 2;

// Mixes each 8-bit channel on its own, rounding to nearest: 0 over 255 at alpha 128 gives (255 *
// 127 + 127) / 255 = 127. No result exceeds 255, so none spills into the next channel.
uint32_t Blend(uint32_t under, uint32_t over, uint32_t alpha) {
  uint32_t blended = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t a = over >> shift & 0xFF;
    const uint32_t b = under >> shift & 0xFF;
    blended |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return blended;
}

}  // namespace

BmpImage DrawSetupPicture() {
  BmpImage image{kSetupPictureWidth, kSetupPictureHeight,
                 std::vector<uint32_t>(static_cast<size_t>(kSetupPictureWidth) * kSetupPictureHeight, kBackground)};
  auto at = [&](int x, int y) -> uint32_t& {
    return image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
  };

  const AlphaImage emblem = EmblemWithAlpha(kEmblemPixels);
  const int left = (kSetupPictureWidth - kEmblemPixels) / 2;
  for (int y = 0; y < kEmblemPixels; ++y) {
    for (int x = 0; x < kEmblemPixels; ++x) {
      const uint32_t pixel = emblem.pixels[static_cast<size_t>(y) * kEmblemPixels + static_cast<size_t>(x)];
      uint32_t& under = at(left + x, kEmblemTop + y);
      // The emblem's colour is not premultiplied, so Blend does the weighting.
      under = Blend(under, pixel & 0xFFFFFF, pixel >> 24);
    }
  }

  // Each row starts half a stitch further in than the one above, as a
  // seam sewn by hand would.
  int row = 0;
  for (const uint32_t colour : kStitchColours) {
    const int top = kFirstStitchRow + row * kStitchRowGap;
    // Rows start at x = 8, 15 and 22; a stitch that would cross the 8-pixel right margin is
    // dropped, not cut.
    for (int start = 8 + row * (kStitchLength + kStitchGap) / 2; start + kStitchLength <= kSetupPictureWidth - 8;
         start += kStitchLength + kStitchGap) {
      for (int y = top; y < top + kStitchThickness; ++y) {
        for (int x = start; x < start + kStitchLength; ++x) at(x, y) = colour;
      }
    }
    ++row;
  }
  return image;
}

std::vector<uint8_t> SetupPictureBmpFile() { return EncodeBmp(DrawSetupPicture()); }

}  // namespace mirabo::resgen
