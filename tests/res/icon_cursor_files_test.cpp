// The committed cursor and icon are what the windows rely on: a cursor that
// hides the pointer completely and an icon whose see-through parts really
// let the background show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(std::string(RES_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Get16(const std::vector<uint8_t>& data, size_t at) { return data.at(at) | data.at(at + 1) << 8; }
uint32_t Get32(const std::vector<uint8_t>& data, size_t at) { return Get16(data, at) | Get16(data, at + 2) << 16; }

// The one image of an icon or cursor file, as its directory describes it.
struct ImageLayout {
  uint32_t type = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t field1 = 0;  // icon: planes; cursor: hot spot x
  uint32_t field2 = 0;  // icon: bits per pixel; cursor: hot spot y
  uint32_t bits = 0;    // from the bitmap header
  size_t palette = 0;   // offset of the colour table
  size_t colours = 0;
  size_t xorBits = 0;   // offset of the colour bits
  size_t andBits = 0;   // offset of the mask bits
};

ImageLayout Layout(const std::vector<uint8_t>& file) {
  ImageLayout layout;
  EXPECT_EQ(Get16(file, 0), 0u);
  layout.type = Get16(file, 2);
  EXPECT_EQ(Get16(file, 4), 1u) << "one image";
  layout.width = file.at(6);
  layout.height = file.at(7);
  layout.field1 = Get16(file, 10);
  layout.field2 = Get16(file, 12);
  const uint32_t bytes = Get32(file, 14);
  const uint32_t offset = Get32(file, 18);
  EXPECT_EQ(size_t{offset} + bytes, file.size());
  EXPECT_EQ(Get32(file, offset), 40u);
  EXPECT_EQ(Get32(file, offset + 4), layout.width);
  EXPECT_EQ(Get32(file, offset + 8), layout.height * 2) << "colour bits and mask";
  layout.bits = Get16(file, offset + 14);
  EXPECT_EQ(Get32(file, offset + 16), 0u) << "uncompressed";
  layout.palette = offset + 40;
  layout.colours = size_t{1} << layout.bits;
  layout.xorBits = layout.palette + layout.colours * 4;
  layout.andBits = layout.xorBits + (layout.width * layout.bits + 31) / 32 * 4 * layout.height;
  EXPECT_EQ(layout.andBits + (layout.width + 31) / 32 * 4 * layout.height, file.size());
  return layout;
}

bool MaskBit(const std::vector<uint8_t>& file, const ImageLayout& layout, uint32_t x, uint32_t row) {
  const size_t rowBytes = (layout.width + 31) / 32 * 4;
  return (file.at(layout.andBits + row * rowBytes + x / 8) >> (7 - x % 8)) & 1;
}

TEST(InvisibleCursorFile, IsA32By32MonochromeCursorWithItsHotSpotAtTheCorner) {
  const std::vector<uint8_t> file = ReadFile("invisible.cur");
  ASSERT_GT(file.size(), 62u);
  const ImageLayout layout = Layout(file);
  EXPECT_EQ(layout.type, 2u);
  EXPECT_EQ(layout.width, 32u);
  EXPECT_EQ(layout.height, 32u);
  EXPECT_EQ(layout.bits, 1u);
  EXPECT_EQ(layout.field1, 0u);
  EXPECT_EQ(layout.field2, 0u);
}

TEST(InvisibleCursorFile, LeavesEveryPixelOfTheScreenUnchanged) {
  const std::vector<uint8_t> file = ReadFile("invisible.cur");
  ASSERT_GT(file.size(), 62u);
  const ImageLayout layout = Layout(file);
  // Mask 1 keeps the screen pixel; colour 0 then leaves it as it is.
  for (size_t at = layout.xorBits; at < layout.andBits; ++at) EXPECT_EQ(file[at], 0x00) << "colour byte " << at;
  for (size_t at = layout.andBits; at < file.size(); ++at) EXPECT_EQ(file[at], 0xFF) << "mask byte " << at;
}

TEST(EmblemIconFile, IsA32By32IconIn256Colours) {
  const std::vector<uint8_t> file = ReadFile("emblem.ico");
  ASSERT_GT(file.size(), 62u);
  const ImageLayout layout = Layout(file);
  EXPECT_EQ(layout.type, 1u);
  EXPECT_EQ(layout.width, 32u);
  EXPECT_EQ(layout.height, 32u);
  EXPECT_EQ(layout.bits, 8u);
  EXPECT_EQ(file.at(8), 0) << "0 colours in the directory means 256";
  EXPECT_EQ(layout.field1, 1u) << "planes";
  EXPECT_EQ(layout.field2, 8u) << "bits per pixel";
}

TEST(EmblemIconFile, IsSeeThroughAtTheCornersOnlyAndBlackWhereSeeThrough) {
  const std::vector<uint8_t> file = ReadFile("emblem.ico");
  ASSERT_GT(file.size(), 62u);
  const ImageLayout layout = Layout(file);
  // Rows are stored bottom first; the corners and the centre are the same either way.
  EXPECT_TRUE(MaskBit(file, layout, 0, 0));
  EXPECT_TRUE(MaskBit(file, layout, 31, 31));
  EXPECT_FALSE(MaskBit(file, layout, 16, 16));
  std::vector<bool> coloursUsed(256, false);
  for (uint32_t row = 0; row < layout.height; ++row) {
    for (uint32_t x = 0; x < layout.width; ++x) {
      const uint8_t index = file.at(layout.xorBits + row * layout.width + x);
      if (MaskBit(file, layout, x, row)) {
        // Anything but black would show, inverted, over the background.
        EXPECT_EQ(Get32(file, layout.palette + index * 4), 0u) << "pixel " << x << "," << row;
      } else {
        coloursUsed[index] = true;
      }
    }
  }
  EXPECT_GE(std::count(coloursUsed.begin(), coloursUsed.end(), true), 4) << "badge, ring, needle and thread";
}

}  // namespace
