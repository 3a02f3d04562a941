/*
 * Checks how a design file becomes the per-stitch arrays the player draws from: positions, joins,
 * colours and the blocks of one colour. ReadPlayedDesign goes the whole way from a named file
 * through a buffer of raw points, while TakeStitches is fed points directly, to try unusual runs
 * of colour changes. A refused read has to leave the target as it was.
 */
#include "player/played_design.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/thread_color_table.h"
#include "player_fixture.h"

namespace mirabo {
namespace {

TEST(PlayedDesignTest, StitchesKeepTheirJoinsColoursAndBlocks) {
  MemoryFileOpener files;
  files.Add("three.vxf", test::ThreeBlockDesign());
  std::vector<CStitchPoint> raw(kPointCapacity);
  PlayedDesign design;
  ASSERT_EQ(ReadPlayedDesign(files, "three.vxf", raw.data(), design), VxfReadStatus::kOk);
  ASSERT_EQ(design.StitchCount(), 10);
  // A jump or colour change before a stitch leaves it unjoined.
  EXPECT_EQ(design.joined, (std::vector<uint8_t>{0, 1, 1, 1, 0, 1, 0, 1, 0, 1}));
  const CThreadColorTable table;
  const COLORREF a = table.LookupThreadColor(5), b = table.LookupThreadColor(12), c = table.LookupThreadColor(22);
  EXPECT_EQ(design.color, (std::vector<COLORREF>{a, a, a, a, b, b, b, b, c, c}));
  ASSERT_EQ(design.blocks.size(), 3u);
  // Pairs of first stitch and count. The jump before stitch 6 breaks the join but not the block,
  // so stitches 4 to 7 stay one block of 4.
  const int32_t blocks[][2] = {{0, 4}, {4, 4}, {8, 2}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(design.blocks[i].first, blocks[i][0]);
    EXPECT_EQ(design.blocks[i].count, blocks[i][1]);
    EXPECT_EQ(design.blocks[i].color, design.color[static_cast<size_t>(blocks[i][0])]);
  }
  // At full size, flipped: y grows downward.
  EXPECT_EQ(design.x[3], 40);
  EXPECT_EQ(design.x[9], 60);
  // The colour change and the jump carry a move of 10 each, so stitch 6 lies at y 20 in the file
  // and at -20 here.
  EXPECT_EQ(design.y[6], -20);
  EXPECT_EQ(design.box.minX, 10);
  EXPECT_EQ(design.box.maxX, 60);
  EXPECT_EQ(design.box.minY, -30);
  EXPECT_EQ(design.box.maxY, 0);
}

// Colour changes with no stitch between them make no block; after more
// changes than colours, the last colour stays.
TEST(PlayedDesignTest, ChangesBeyondTheColoursKeepTheLast) {
  const CStitchPoint points[] = {
      {0, 0, kAttrColorChange}, {0, 1, kAttrStitch}, {0, 2, kAttrColorChange}, {0, 3, kAttrColorChange},
      {0, 4, kAttrStitch},      {0, 5, kAttrJump},   {0, 6, kAttrStitch},       {0, 7, kAttrColorChange},
      {0, 8, kAttrStitch},      {0, 0, kAttrEnd}};
  const COLORREF colors[] = {0x111111, 0x222222, 0x333333};
  PlayedDesign design;
  TakeStitches(points, colors, 3, design);
  // The change before the first stitch already moves on to index 1, the next two would reach 3 but
  // stop at 2, and the last one stays there.
  EXPECT_EQ(design.color, (std::vector<COLORREF>{0x222222, 0x333333, 0x333333, 0x333333}));
  ASSERT_EQ(design.blocks.size(), 3u);
  EXPECT_EQ(design.blocks[1].first, 1);
  EXPECT_EQ(design.blocks[1].count, 2);
  // The change before the last stitch opens a new block although the colour stays the same.
  EXPECT_EQ(design.blocks[2].color, 0x333333u);

  // Without colours, the unknown thread's.
  TakeStitches(points, colors, 0, design);
  // The second call replaces what the first one left: had it appended, 0x222222 would still be in
  // front.
  EXPECT_EQ(design.color.front(), CThreadColorTable().LookupThreadColor(0));
}

TEST(PlayedDesignTest, ARefusedDesignLeavesTheOneBefore) {
  MemoryFileOpener files;
  files.Add("three.vxf", test::ThreeBlockDesign());
  files.Add("short.vxf", std::vector<uint8_t>(30, 0));
  std::vector<CStitchPoint> raw(kPointCapacity);
  PlayedDesign design;
  ASSERT_EQ(ReadPlayedDesign(files, "three.vxf", raw.data(), design), VxfReadStatus::kOk);
  EXPECT_EQ(ReadPlayedDesign(files, "short.vxf", raw.data(), design), VxfReadStatus::kTruncatedHeader);
  EXPECT_EQ(ReadPlayedDesign(files, "none.vxf", raw.data(), design), VxfReadStatus::kCannotOpen);
  EXPECT_EQ(design.StitchCount(), 10);
}

}  // namespace
}  // namespace mirabo
