/*
 * Checks the BMP encoder and decoder against each other and against the byte layout of the format.
 * Seeded random images are encoded, their header fields read back at fixed offsets, and the bytes
 * decoded again to the same pixels. Files the decoder must refuse start as a valid encoding that
 * is then patched or cut short, so the encoder has to work for those cases to mean anything. The
 * last test compares the logo built into the program with the file on disk and decodes it.
 */
#include "backends/pixels/bmp_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "backends/pixels/embedded_resources.h"
#include "case_names.h"

namespace mirabo {
namespace {

// The 14-byte file header and the 40-byte info header; the pixel rows start right after them.
constexpr size_t kHeaderBytes = 54;

// The fixed seed gives the same pixels on each run. The mask keeps the top byte zero, since a
// 24-bit file has no room for it and a round trip would not compare equal.
BmpImage RandomImage(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  BmpImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(random() & 0xFFFFFF);
  return image;
}

// The last byte is cast before its shift because a uint8_t is promoted to int, where a set top bit
// would land in the sign.
uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void SetLe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::optional<BmpImage> Decode(const std::vector<uint8_t>& bytes) { return DecodeBmp(bytes.data(), bytes.size()); }

// Widths 1 to 4 need 3, 2, 1 and 0 bytes of row padding.
class BmpRoundTripTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BmpRoundTripTest, DecodesWhatWasEncoded) {
  const auto [width, height] = GetParam();
  const BmpImage image = RandomImage(width, height, static_cast<uint32_t>(width * 31 + height));
  const std::vector<uint8_t> bytes = EncodeBmp(image);
  // Rows are padded to a multiple of 4 bytes: width 2 has 6 bytes and takes 8, width 170 has 510
  // and takes 512.
  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  ASSERT_EQ(bytes.size(), kHeaderBytes + rowBytes * static_cast<size_t>(height));
  EXPECT_EQ(Le32(bytes, 2), bytes.size());
  EXPECT_EQ(Le32(bytes, 10), kHeaderBytes);

  const std::optional<BmpImage> decoded = Decode(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, width);
  EXPECT_EQ(decoded->height, height);
  EXPECT_EQ(decoded->pixels, image.pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BmpRoundTripTest,
                         testing::Values(std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 2}, std::pair{4, 5},
                                         std::pair{5, 1}, std::pair{170, 74}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, hence an x between the numbers, as in 170x74.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST(BmpImageTest, StoresTheBottomRowFirstInBlueGreenRedOrder) {
  const BmpImage image{1, 2, {0x112233, 0xAABBCC}};
  const std::vector<uint8_t> bytes = EncodeBmp(image);
  const std::vector<uint8_t> pixelData(bytes.begin() + kHeaderBytes, bytes.end());
  // The second pixel is the bottom row and comes first; each row's 3 bytes are followed by one
  // zero byte of padding.
  EXPECT_EQ(pixelData, (std::vector<uint8_t>{0xCC, 0xBB, 0xAA, 0, 0x33, 0x22, 0x11, 0}));
  EXPECT_EQ(Le32(bytes, 14), 40u);         // the plain info header
  EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);  // bits per pixel
  EXPECT_EQ(Le32(bytes, 30), 0u);          // uncompressed
}

TEST(BmpImageTest, ReadsTopDownFiles) {
  const BmpImage image = RandomImage(3, 4, 7);
  std::vector<uint8_t> bytes = EncodeBmp(image);
  // Negate the height and store the rows the other way round.
  SetLe32(bytes, 22, static_cast<uint32_t>(-4));
  // Three pixels are 9 bytes, padded to 12.
  const size_t rowBytes = 12;
  // The header is copied after the height was patched, so the flipped file carries the -4.
  std::vector<uint8_t> flipped(bytes.begin(), bytes.begin() + kHeaderBytes);
  for (int row = 3; row >= 0; --row) {
    const auto start = bytes.begin() + static_cast<long>(kHeaderBytes + row * rowBytes);
    flipped.insert(flipped.end(), start, start + static_cast<long>(rowBytes));
  }
  const std::optional<BmpImage> decoded = Decode(flipped);
  ASSERT_TRUE(decoded);
  // The sign only tells the row order, so the decoded height is positive.
  EXPECT_EQ(decoded->height, 4);
  EXPECT_EQ(decoded->pixels, image.pixels);
}

struct BadFile {
  const char* label;
  size_t at;       // a byte offset to patch, or SIZE_MAX for none
  uint32_t value;  // written little-endian (32 bits) at `at`
  size_t cutBytes = 0;

  friend void PrintTo(const BadFile& c, std::ostream* out) { *out << c.label; }
};

class BmpRejectTest : public testing::TestWithParam<BadFile> {};

TEST_P(BmpRejectTest, GivesNothing) {
  std::vector<uint8_t> bytes = EncodeBmp(RandomImage(5, 3, 1));
  const BadFile& bad = GetParam();
  // The patch comes before the cut, while the bytes at its offset are sure to exist.
  if (bad.at != SIZE_MAX) SetLe32(bytes, bad.at, bad.value);
  bytes.resize(bytes.size() - bad.cutBytes);
  EXPECT_FALSE(Decode(bytes));
}

// The 5 by 3 image encodes to 54 + 3 * 16 = 102 bytes, so cutting 58 leaves 44, ten short of the
// headers. The height 0x80000000 has no positive counterpart in 32 bits, and the huge width times
// 3 bytes does not fit in them.
INSTANTIATE_TEST_SUITE_P(
    Files, BmpRejectTest,
    testing::Values(BadFile{"PixelsCutShort", SIZE_MAX, 0, 1}, BadFile{"HeaderCutShort", SIZE_MAX, 0, 48 + 10},
                    BadFile{"NotBm", 0, 0x00004D42 + 1}, BadFile{"ThirtyTwoBits", 28, 0x00010020},
                    BadFile{"EightBits", 28, 0x00010008}, BadFile{"RunLengthCoded", 30, 1},
                    BadFile{"ZeroWidth", 18, 0}, BadFile{"NegativeWidth", 18, static_cast<uint32_t>(-5)},
                    BadFile{"ZeroHeight", 22, 0}, BadFile{"MostNegativeHeight", 22, 0x80000000u},
                    BadFile{"HugeImage", 18, 0x7FFFFFFF}, BadFile{"PixelsPastTheEnd", 10, 0x7FFFFFFF},
                    BadFile{"PixelsInsideTheHeader", 10, 20}, BadFile{"ShortInfoHeader", 14, 12}),
    test::LabelName());

TEST(BmpImageTest, RejectsEmptyInput) {
  EXPECT_FALSE(DecodeBmp(nullptr, 0));
  const uint8_t bm[] = {'B', 'M'};
  // The signature is right, but no header follows it.
  EXPECT_FALSE(DecodeBmp(bm, sizeof bm));
}

TEST(EmbeddedLogoTest, IsTheCommittedFileAndA170By74Bitmap) {
  std::ifstream in(RESOURCE_DIR "/logo.bmp", std::ios::binary);
  ASSERT_TRUE(in);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<uint8_t> committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::vector<uint8_t>(embedded::kLogoBmp, embedded::kLogoBmp + embedded::kLogoBmpSize), committed);
  const std::optional<BmpImage> logo = DecodeBmp(embedded::kLogoBmp, embedded::kLogoBmpSize);
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->width, 170);
  EXPECT_EQ(logo->height, 74);
}

}  // namespace
}  // namespace mirabo
