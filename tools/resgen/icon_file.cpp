#include "icon_file.h"

#include "backends/cairo/little_endian.h"

namespace mirabo::resgen {

namespace {

constexpr uint16_t kIconType = 1;
constexpr uint16_t kCursorType = 2;
constexpr uint32_t kDirectorySize = 6 + 16;  // the header and one entry
constexpr uint32_t kInfoHeaderSize = 40;

size_t RowBytes(int width, int bitsPerPixel) {
  return ((static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel) + 31) / 32) * 4;
}

size_t PixelAt(const IndexedImage& image, int x, int y) {
  return static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x);
}

// Rows bottom first, each padded to four bytes, as bitmaps store them.
void PutBits(std::vector<uint8_t>& out, const IndexedImage& image, int bitsPerPixel, bool mask) {
  const size_t rowBytes = RowBytes(image.width, bitsPerPixel);
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < image.width; ++x) {
      const size_t pixel = PixelAt(image, x, y);
      const uint32_t value = mask ? (image.transparent[pixel] ? 1u : 0u) : image.indexes[pixel];
      const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bitsPerPixel);
      const int shift = 8 - bitsPerPixel - static_cast<int>(bit % 8);
      row[bit / 8] |= static_cast<uint8_t>(value << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// The shared layout: a directory of one entry, then the image as a bitmap of
// twice the height, the colour bits above the mask bits.
std::vector<uint8_t> Encode(const IndexedImage& image, uint16_t type, uint16_t field1, uint16_t field2) {
  const size_t colours = size_t{1} << image.bitsPerPixel;
  const size_t xorBytes = RowBytes(image.width, image.bitsPerPixel) * static_cast<size_t>(image.height);
  const size_t andBytes = RowBytes(image.width, 1) * static_cast<size_t>(image.height);
  const auto imageBytes = static_cast<uint32_t>(kInfoHeaderSize + colours * 4 + xorBytes + andBytes);

  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, type);
  Put16(out, 1);
  out.push_back(static_cast<uint8_t>(image.width));  // 0 would mean 256
  out.push_back(static_cast<uint8_t>(image.height));
  out.push_back(static_cast<uint8_t>(colours >= 256 ? 0 : colours));
  out.push_back(0);
  Put16(out, field1);
  Put16(out, field2);
  Put32(out, imageBytes);
  Put32(out, kDirectorySize);

  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(image.width));
  Put32(out, static_cast<uint32_t>(image.height * 2));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(image.bitsPerPixel));
  Put32(out, 0);  // uncompressed
  Put32(out, static_cast<uint32_t>(xorBytes + andBytes));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);  // a full palette
  Put32(out, 0);
  for (size_t i = 0; i < colours; ++i) {
    const uint32_t rgb = i < image.palette.size() ? image.palette[i] : 0;
    out.push_back(static_cast<uint8_t>(rgb));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  PutBits(out, image, image.bitsPerPixel, false);
  PutBits(out, image, 1, true);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeIconFile(const IndexedImage& image) {
  return Encode(image, kIconType, 1, static_cast<uint16_t>(image.bitsPerPixel));
}

std::vector<uint8_t> EncodeCursorFile(const IndexedImage& image, int hotSpotX, int hotSpotY) {
  return Encode(image, kCursorType, static_cast<uint16_t>(hotSpotX), static_cast<uint16_t>(hotSpotY));
}

}  // namespace mirabo::resgen
