// The committed cursor and icon are what the windows rely on: a cursor that
// hides the pointer completely and an icon whose see-through parts really
// let the background show, in every size Explorer may pick.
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

// One image of an icon or cursor file, as its directory entry and bitmap
// header describe it.
struct ImageLayout {
  uint32_t type = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t directoryColours = 0;  // 0 for 256 or more
  uint32_t field1 = 0;  // icon: planes; cursor: hot spot x
  uint32_t field2 = 0;  // icon: bits per pixel; cursor: hot spot y
  uint32_t bits = 0;    // from the bitmap header
  size_t palette = 0;   // offset of the colour table
  size_t colours = 0;   // none above 8 bits
  size_t xorBits = 0;   // offset of the colour bits
  size_t andBits = 0;   // offset of the mask bits
};

// Every image of the file, in directory order; the bitmaps follow the
// directory one after another and fill the file exactly.
std::vector<ImageLayout> Layouts(const std::vector<uint8_t>& file) {
  std::vector<ImageLayout> layouts;
  EXPECT_EQ(Get16(file, 0), 0u);
  const uint32_t count = Get16(file, 4);
  size_t expectedOffset = 6 + 16 * size_t{count};
  for (uint32_t i = 0; i < count; ++i) {
    const size_t entry = 6 + 16 * size_t{i};
    ImageLayout layout;
    layout.type = Get16(file, 2);
    layout.width = file.at(entry) == 0 ? 256 : file.at(entry);
    layout.height = file.at(entry + 1) == 0 ? 256 : file.at(entry + 1);
    layout.directoryColours = file.at(entry + 2);
    layout.field1 = Get16(file, entry + 4);
    layout.field2 = Get16(file, entry + 6);
    const uint32_t bytes = Get32(file, entry + 8);
    const uint32_t offset = Get32(file, entry + 12);
    EXPECT_EQ(offset, expectedOffset) << "image " << i;
    expectedOffset = size_t{offset} + bytes;
    EXPECT_EQ(Get32(file, offset), 40u);
    EXPECT_EQ(Get32(file, offset + 4), layout.width);
    EXPECT_EQ(Get32(file, offset + 8), layout.height * 2) << "colour bits and mask";
    layout.bits = Get16(file, offset + 14);
    EXPECT_EQ(Get32(file, offset + 16), 0u) << "uncompressed";
    layout.palette = offset + 40;
    layout.colours = layout.bits <= 8 ? size_t{1} << layout.bits : 0;
    layout.xorBits = layout.palette + layout.colours * 4;
    layout.andBits = layout.xorBits + (layout.width * layout.bits + 31) / 32 * 4 * layout.height;
    EXPECT_EQ(layout.andBits + (layout.width + 31) / 32 * 4 * layout.height, expectedOffset) << "image " << i;
    layouts.push_back(layout);
  }
  EXPECT_EQ(expectedOffset, file.size());
  return layouts;
}

// The one image of a cursor file.
ImageLayout Layout(const std::vector<uint8_t>& file) {
  const std::vector<ImageLayout> layouts = Layouts(file);
  EXPECT_EQ(layouts.size(), 1u) << "one image";
  return layouts.empty() ? ImageLayout{} : layouts[0];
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

// The 32 x 32 image in 256 colours first, for the About box and the options
// page; then 32-bit images with alpha at the other sizes Windows shows.
TEST(EmblemIconFile, HoldsA256ColourImageAt32AndAlphaImagesAt16To256) {
  const std::vector<uint8_t> file = ReadFile("emblem.ico");
  ASSERT_GT(file.size(), 62u);
  const std::vector<ImageLayout> layouts = Layouts(file);
  const std::vector<uint32_t> sizes = {32, 16, 24, 48, 256};
  ASSERT_EQ(layouts.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const ImageLayout& layout = layouts[i];
    const uint32_t bits = i == 0 ? 8 : 32;
    EXPECT_EQ(layout.type, 1u);
    EXPECT_EQ(layout.width, sizes[i]);
    EXPECT_EQ(layout.height, sizes[i]);
    EXPECT_EQ(layout.bits, bits);
    EXPECT_EQ(layout.directoryColours, 0u) << "0 colours in the directory: 256 or more";
    EXPECT_EQ(layout.field1, 1u) << "planes";
    EXPECT_EQ(layout.field2, bits) << "bits per pixel";
  }
}

TEST(EmblemIconFile, The256ColourImageIsSeeThroughAtTheCornersOnlyAndBlackWhereSeeThrough) {
  const std::vector<uint8_t> file = ReadFile("emblem.ico");
  ASSERT_GT(file.size(), 62u);
  const std::vector<ImageLayout> layouts = Layouts(file);
  ASSERT_FALSE(layouts.empty());
  const ImageLayout& layout = layouts[0];
  ASSERT_EQ(layout.bits, 8u);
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

// Alpha decides; the mask must agree with it, for the places that still draw
// through the mask. The badge's edge is antialiased, not cut.
TEST(EmblemIconFile, AlphaImagesAreClearAtTheCornersOpaqueInTheMiddleAndSmoothAtTheEdge) {
  const std::vector<uint8_t> file = ReadFile("emblem.ico");
  ASSERT_GT(file.size(), 62u);
  const std::vector<ImageLayout> layouts = Layouts(file);
  for (size_t i = 1; i < layouts.size(); ++i) {
    const ImageLayout& layout = layouts[i];
    SCOPED_TRACE(std::to_string(layout.width) + " pixels");
    ASSERT_EQ(layout.bits, 32u);
    const uint32_t last = layout.width - 1;
    auto alpha = [&](uint32_t x, uint32_t row) { return file.at(layout.xorBits + (row * layout.width + x) * 4 + 3); };
    for (const auto& [x, row] : {std::pair{0u, 0u}, {last, 0u}, {0u, last}, {last, last}}) {
      EXPECT_EQ(alpha(x, row), 0) << "corner " << x << "," << row;
    }
    EXPECT_EQ(alpha(layout.width / 2, layout.height / 2), 255) << "centre";
    int halfTones = 0;
    for (uint32_t row = 0; row < layout.height; ++row) {
      for (uint32_t x = 0; x < layout.width; ++x) {
        EXPECT_EQ(MaskBit(file, layout, x, row), alpha(x, row) == 0) << "pixel " << x << "," << row;
        if (alpha(x, row) != 0 && alpha(x, row) != 255) ++halfTones;
      }
    }
    EXPECT_GT(halfTones, 0);
  }
}

}  // namespace
