/*
 * Converts between BmpImage and the bytes of a 24-bit BMP file. Both directions share the header
 * sizes and the row padding rule, so what EncodeBmp writes DecodeBmp can read back, up to the
 * pixel limit. The decoder checks every header field it relies on before it allocates or reads
 * pixels, and returns nothing at the first that does not fit.
 */
#include "backends/pixels/bmp_image.h"

#include "backends/pixels/little_endian.h"

#include <limits>

namespace mirabo {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;  // the plain info header
constexpr size_t kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr uint16_t kBitsPerPixel = 24;
constexpr uint32_t kUncompressed = 0;
// Keeps a hostile header from asking for gigabytes.
constexpr int64_t kMaxPixels = int64_t{1} << 26;

// Three bytes a pixel, rounded up to a multiple of four: width 5 gives 15 + 3 = 18, masked down to
// 16.
size_t RowBytes(int width) { return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3}; }

uint32_t Get16(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8; }
// Put together byte by byte, so neither the machine's byte order nor the alignment of p matters.
uint32_t Get32(const uint8_t* p) { return Get16(p) | Get16(p + 2) << 16; }

}  // namespace

std::vector<uint8_t> EncodeBmp(const BmpImage& image) {
  const size_t rowBytes = RowBytes(image.width);
  const size_t imageBytes = rowBytes * static_cast<size_t>(image.height);
  std::vector<uint8_t> out;
  out.reserve(kPixelDataOffset + imageBytes);

  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<uint32_t>(kPixelDataOffset + imageBytes));
  Put32(out, 0);  // reserved
  Put32(out, kPixelDataOffset);

  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(image.width));
  Put32(out, static_cast<uint32_t>(image.height));  // positive: bottom-up
  Put16(out, 1);                                    // planes
  Put16(out, kBitsPerPixel);
  Put32(out, kUncompressed);
  Put32(out, static_cast<uint32_t>(imageBytes));
  Put32(out, 0);  // no physical resolution: 96 dpi is assumed
  Put32(out, 0);
  Put32(out, 0);  // colours used
  Put32(out, 0);  // colours important

  // The positive height written above promises the bottom row first, while the image holds its top
  // row first, so y runs downwards.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t pixel = image.At(x, y);
      out.push_back(static_cast<uint8_t>(pixel));        // blue
      out.push_back(static_cast<uint8_t>(pixel >> 8));   // green
      out.push_back(static_cast<uint8_t>(pixel >> 16));  // red
    }
    // Zeros fill the row up to rowBytes: one byte at width 5, none at width 4.
    out.resize(out.size() + rowBytes - static_cast<size_t>(image.width) * 3, 0);
  }
  return out;
}

std::optional<BmpImage> DecodeBmp(const uint8_t* data, size_t size) {
  // Both headers must be present before any field is read; the fixed offsets below all lie within
  // these 54 bytes.
  if (data == nullptr || size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M') {
    return std::nullopt;
  }
  const uint32_t pixelOffset = Get32(data + 10);
  const uint8_t* info = data + kFileHeaderSize;
  const uint32_t infoSize = Get32(info);
  const auto width = static_cast<int32_t>(Get32(info + 4));
  const auto signedHeight = static_cast<int32_t>(Get32(info + 8));
  // A longer info header is accepted, since the fields read here sit at its start and the pixels
  // are found through pixelOffset.
  if (infoSize < kInfoHeaderSize || Get16(info + 12) != 1 || Get16(info + 14) != kBitsPerPixel ||
      Get32(info + 16) != kUncompressed) {
    return std::nullopt;
  }
  // A negative height means the rows are stored top-down.
  const bool topDown = signedHeight < 0;
  // The smallest int32 has no positive counterpart, so negating it below would overflow.
  if (width <= 0 || signedHeight == 0 || signedHeight == std::numeric_limits<int32_t>::min()) return std::nullopt;
  const int32_t height = topDown ? -signedHeight : signedHeight;
  // Multiplied in 64 bits, as two large int32 sizes would overflow. 8192 x 8192 is exactly the
  // limit and passes.
  if (int64_t{width} * height > kMaxPixels) return std::nullopt;

  const size_t rowBytes = RowBytes(width);
  // The order matters: size - pixelOffset would wrap if the offset lay past the end. Dividing by
  // rowBytes counts the whole rows present without a product that could overflow, so the last row
  // needs its padding too.
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > size ||
      (size - pixelOffset) / rowBytes < static_cast<size_t>(height)) {
    return std::nullopt;
  }

  BmpImage image{width, height, {}};
  image.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    // Output runs top row first: in a bottom-up file of height 3, y = 0 reads stored row 2.
    const int32_t storedRow = topDown ? y : height - 1 - y;
    const uint8_t* p = data + pixelOffset + static_cast<size_t>(storedRow) * rowBytes;
    for (int32_t x = 0; x < width; ++x, p += 3) {
      // Stored as blue, green, red: bytes 33 22 11 (hex) become 0x00112233.
      image.pixels.push_back(uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
    }
  }
  return image;
}

}  // namespace mirabo
