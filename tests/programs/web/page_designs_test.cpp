/*
 * Tests the collection of design files a page offers to the saver. Bytes go in through Offer,
 * which returns an empty string when the design is taken and otherwise the line that tells the
 * user why not. RefusalBeforeReading gives the same kind of answer from name and size alone,
 * before the bytes are read. Taken designs are listed by Paths in the order offered, and a listed
 * path opens the stored bytes again through OpenForReading.
 */
#include "page_designs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "saver/saver_settings.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

// A missing sample gives an empty vector and no error, so the caller asserts that it is not empty.
std::vector<uint8_t> SampleDesign() {
  std::ifstream in(SAMPLE_DESIGN_DIR "/flower.vxf", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads on until a Read returns 0, so a design larger than one chunk comes back whole.
std::vector<uint8_t> ReadWhole(InputFile& file) {
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  for (size_t n; (n = file.Read(chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  return bytes;
}

TEST(PageDesignsTest, KeepsReadableDesignsAndNamesEachRefusalWithTheReadersReason) {
  std::vector<uint8_t> badColours = test::VxfFile({1, 1, 0x80, 0x10});
  // One above the largest colour count, 72.
  badColours[24] = 73;
  // Lacks the closing 0x80, 0x10 pair that the other designs carry.
  std::vector<uint8_t> noEnd = test::VxfFile({1, 1, 2, 2});
  const std::pair<std::vector<uint8_t>, std::string> cases[] = {
      {{1, 2, 3}, "not a design file: x.vxf (the file ends inside the header)"},
      {badColours, "not a design file: x.vxf (the colour count is outside 0..72)"},
      {noEnd, "not a design file: x.vxf (the file ends before the end of the stitch data)"},
      {std::vector<uint8_t>(kLargestDesignBytes + 1, 0),
       "not a design file: x.vxf (1,048,577 bytes, more than the 1,048,576 a design may take)"},
  };
  PageDesigns designs;
  for (const auto& [bytes, line] : cases) EXPECT_EQ(designs.Offer("x.vxf", bytes), line);
  // A refused design must leave no path behind, or the saver would try to play it.
  EXPECT_TRUE(designs.Paths().empty());

  const std::vector<uint8_t> good = SampleDesign();
  ASSERT_FALSE(good.empty());
  EXPECT_EQ(designs.Offer("flower.vxf", good), "");
  ASSERT_EQ(designs.Paths(), std::vector<std::string>{"flower.vxf"});
  auto file = designs.OpenForReading("flower.vxf");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ReadWhole(*file), good);
  EXPECT_EQ(designs.OpenForReading("x.vxf"), nullptr);
  EXPECT_EQ(PageDesigns::UnopenableLine("gone.vxf"), "the design file cannot be opened: gone.vxf");
}

TEST(PageDesignsTest, AFileOverTheLargestSizeIsRefusedByItsSizeAlone) {
  PageDesigns designs;
  // No bytes are passed, so the answer can rest on the size only.
  EXPECT_EQ(designs.RefusalBeforeReading("big.bin", 52428800),
            "not a design file: big.bin (52,428,800 bytes, more than the 1,048,576 a design may take)");
  // The limit itself is allowed; the first test shows that one byte more is refused.
  EXPECT_EQ(designs.RefusalBeforeReading("a.vxf", kLargestDesignBytes), "");
  // A file of the largest size is still read: the reader has the last word.
  EXPECT_EQ(designs.Offer("a.vxf", std::vector<uint8_t>(kLargestDesignBytes, 0)),
            "not a design file: a.vxf (the stitch data does not fit into 64,000 points)");
}

TEST(PageDesignsTest, TwentyDesignsPlayAndTheRestAreLeftOutInTheOrderChosen) {
  PageDesigns designs;
  const std::vector<uint8_t> good = test::VxfFile({1, 1, 2, 2, 0x80, 0x10});
  // Fills the list exactly, with d0.vxf to d19.vxf.
  for (int i = 0; i < kMaxDesignFiles; ++i) {
    EXPECT_EQ(designs.RefusalBeforeReading("d.vxf", good.size()), "");
    EXPECT_EQ(designs.Offer("d" + std::to_string(i) + ".vxf", good), "");
  }
  // Once twenty are taken the rest are named unread.
  EXPECT_EQ(designs.RefusalBeforeReading("late.vxf", good.size()),
            "left out: late.vxf (20 designs play at most, the first chosen)");
  // Offer keeps the limit itself, even when the earlier question was not asked.
  EXPECT_EQ(designs.Offer("late.vxf", good), "left out: late.vxf (20 designs play at most, the first chosen)");
  ASSERT_EQ(designs.Paths().size(), size_t(kMaxDesignFiles));
  EXPECT_EQ(designs.Paths().front(), "d0.vxf");

  // Clearing gives back the room as well as the designs: a new file is welcome and an old path no
  // longer opens.
  designs.Clear();
  EXPECT_EQ(designs.RefusalBeforeReading("late.vxf", good.size()), "");
  EXPECT_EQ(designs.OpenForReading("d0.vxf"), nullptr);
}

TEST(PageDesignsTest, FilesOfOneNameEachKeepTheirOwnBytes) {
  PageDesigns designs;
  const std::vector<uint8_t> first = test::VxfFile({1, 1, 0x80, 0x10});
  const std::vector<uint8_t> second = test::VxfFile({2, 2, 3, 3, 0x80, 0x10});
  EXPECT_EQ(designs.Offer("a/d.vxf", first), "");
  EXPECT_EQ(designs.Offer("a/d.vxf", second), "");
  // The path is the key for opening, so the second file of a name gets a number of its own.
  ASSERT_EQ(designs.Paths(), (std::vector<std::string>{"a/d.vxf", "a/d.vxf (2)"}));
  auto file = designs.OpenForReading("a/d.vxf (2)");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ReadWhole(*file), second);
  EXPECT_EQ(DesignFileName("a/b/d.vxf"), "d.vxf");
  EXPECT_EQ(DesignFileName("d.vxf"), "d.vxf");
}

}  // namespace
}  // namespace mirabo
