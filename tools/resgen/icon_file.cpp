/*
 * Builds icon and cursor files in memory from palette or alpha images. Each image first becomes a
 * complete bitmap: header, palette if it has one, colour rows, then one-bit mask rows. That bitmap
 * is held in an entry with its directory fields, because the directory comes first in the file and
 * needs every bitmap's size. Icons and cursors share one encoder and differ in the type number and
 * in what the two spare fields carry. Nothing is kept between calls.
 */
#include "icon_file.h"

#include "backends/pixels/little_endian.h"

namespace mirabo::resgen {

namespace {

constexpr uint16_t kIconType = 1;
constexpr uint16_t kCursorType = 2;
constexpr uint32_t kHeaderSize = 6;
constexpr uint32_t kEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;

// Rounds a row up to whole 32-bit units: 48 one-bit pixels need 6 bytes but take (48 + 31) / 32 *
// 4 = 8.
size_t RowBytes(int width, int bitsPerPixel) {
  return ((static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel) + 31) / 32) * 4;
}

size_t PixelAt(int width, int x, int y) {
  return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

// Rows bottom first, each padded to four bytes, as bitmaps store them; `bits`
// gives a pixel's value in the low `bitsPerPixel` bits.
template <typename PixelBits>
void PutRows(std::vector<uint8_t>& out, int width, int height, int bitsPerPixel, PixelBits bits) {
  const size_t rowBytes = RowBytes(width, bitsPerPixel);
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
      const uint32_t value = bits(x, y);
      const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bitsPerPixel);
      if (bitsPerPixel == 32) {
        // Lowest byte first, so 0xAARRGGBB lands as blue, green, red, alpha.
        for (size_t i = 0; i < 4; ++i) row[bit / 8 + i] = static_cast<uint8_t>(value >> (8 * i));
      } else {
        // The leftmost pixel takes the highest bits of its byte: at 1 bit, x = 10 goes to byte 1
        // with shift 5. Depths here must divide 8, and a value wider than its depth would spill
        // into its neighbour's bits.
        const int shift = 8 - bitsPerPixel - static_cast<int>(bit % 8);
        row[bit / 8] |= static_cast<uint8_t>(value << shift);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// The bitmap header of an image stored at twice its height: the colour bits
// above the mask bits.
void PutInfoHeader(std::vector<uint8_t>& out, int width, int height, int bitsPerPixel) {
  const size_t xorBytes = RowBytes(width, bitsPerPixel) * static_cast<size_t>(height);
  const size_t andBytes = RowBytes(width, 1) * static_cast<size_t>(height);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height * 2));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bitsPerPixel));
  Put32(out, 0);  // uncompressed
  // Colour and mask rows together, without the palette: 1024 + 128 = 1152 for 32 x 32 at 8 bits.
  Put32(out, static_cast<uint32_t>(xorBytes + andBytes));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);  // a full palette
  Put32(out, 0);
}

struct Entry {
  int width = 0;
  int height = 0;
  uint8_t colours = 0;  // 0 for 256 or more
  uint16_t field1 = 0;  // icon: planes; cursor: hot spot x
  uint16_t field2 = 0;  // icon: bits per pixel; cursor: hot spot y
  std::vector<uint8_t> bitmap;
};

std::vector<uint8_t> PaletteBitmap(const IndexedImage& image) {
  std::vector<uint8_t> out;
  PutInfoHeader(out, image.width, image.height, image.bitsPerPixel);
  // The header's zero colour count promises 2^bitsPerPixel entries, so a shorter palette is filled
  // up with black; otherwise the pixel rows would start too early.
  const size_t colours = size_t{1} << image.bitsPerPixel;
  for (size_t i = 0; i < colours; ++i) {
    const uint32_t rgb = i < image.palette.size() ? image.palette[i] : 0;
    out.push_back(static_cast<uint8_t>(rgb));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  PutRows(out, image.width, image.height, image.bitsPerPixel,
          [&image](int x, int y) { return uint32_t{image.indexes[PixelAt(image.width, x, y)]}; });
  // A set mask bit keeps the background and the colour is XORed onto it, so see-through pixels
  // need an index whose colour is black.
  PutRows(out, image.width, image.height, 1,
          [&image](int x, int y) { return image.transparent[PixelAt(image.width, x, y)] ? 1u : 0u; });
  return out;
}

// Colour bits as BGRA bytes; the mask is still read where alpha is not, so
// it marks the fully transparent pixels.
std::vector<uint8_t> AlphaBitmap(const AlphaImage& image) {
  std::vector<uint8_t> out;
  PutInfoHeader(out, image.width, image.height, 32);
  PutRows(out, image.width, image.height, 32,
          [&image](int x, int y) { return image.pixels[PixelAt(image.width, x, y)]; });
  PutRows(out, image.width, image.height, 1,
          [&image](int x, int y) { return (image.pixels[PixelAt(image.width, x, y)] >> 24) == 0 ? 1u : 0u; });
  return out;
}

// The caller supplies both fields, as their meaning depends on the file type. The colour count
// must fit a byte: 16 at 4 bits, but 256 is written as 0.
Entry PaletteEntry(const IndexedImage& image, uint16_t field1, uint16_t field2) {
  const size_t colours = size_t{1} << image.bitsPerPixel;
  return {image.width, image.height, static_cast<uint8_t>(colours >= 256 ? 0 : colours), field1, field2,
          PaletteBitmap(image)};
}

// The directory, then each entry's bitmap in the same order.
std::vector<uint8_t> Encode(uint16_t type, const std::vector<Entry>& entries) {
  std::vector<uint8_t> out;
  Put16(out, 0);
  Put16(out, type);
  Put16(out, static_cast<uint32_t>(entries.size()));
  // Offsets count from the start of the file. With five entries the first bitmap starts at 6 + 5 *
  // 16 = 86, and each later one where the previous ends.
  uint32_t offset = kHeaderSize + kEntrySize * static_cast<uint32_t>(entries.size());
  for (const Entry& entry : entries) {
    out.push_back(static_cast<uint8_t>(entry.width));  // 256 wraps to 0, which means 256
    out.push_back(static_cast<uint8_t>(entry.height));
    out.push_back(entry.colours);
    out.push_back(0);
    Put16(out, entry.field1);
    Put16(out, entry.field2);
    Put32(out, static_cast<uint32_t>(entry.bitmap.size()));
    Put32(out, offset);
    offset += static_cast<uint32_t>(entry.bitmap.size());
  }
  for (const Entry& entry : entries) out.insert(out.end(), entry.bitmap.begin(), entry.bitmap.end());
  return out;
}

}  // namespace

// The palette image comes first, then the alpha images in the order given, each with 1 plane and
// 32 bits.
std::vector<uint8_t> EncodeIconFile(const IndexedImage& image, const std::vector<AlphaImage>& alphaImages) {
  std::vector<Entry> entries{PaletteEntry(image, 1, static_cast<uint16_t>(image.bitsPerPixel))};
  for (const AlphaImage& alpha : alphaImages) entries.push_back({alpha.width, alpha.height, 0, 1, 32, AlphaBitmap(alpha)});
  return Encode(kIconType, entries);
}

std::vector<uint8_t> EncodeCursorFile(const IndexedImage& image, int hotSpotX, int hotSpotY) {
  return Encode(kCursorType, {PaletteEntry(image, static_cast<uint16_t>(hotSpotX), static_cast<uint16_t>(hotSpotY))});
}

}  // namespace mirabo::resgen
