/*
 * Checks how a point list is split into runs of at least two stitches in a row, each given as the
 * index of its first point, its length and a colour index. The lists are written as plain entries,
 * turned into point buffers with filler behind the end entry, and handed over as a bare pointer,
 * so the end entry is what stops the search.
 */
#include "geometry/stitch_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "point_list_fixture.h"

namespace mirabo {

// This and PrintTo stand outside the unnamed namespace because gtest and std::vector find them by
// argument-dependent lookup, which searches the namespace of StitchRun itself.
bool operator==(const StitchRun& a, const StitchRun& b) {
  return a.first == b.first && a.count == b.count && a.colorIndex == b.colorIndex;
}
void PrintTo(const StitchRun& run, std::ostream* out) {
  *out << "{first " << run.first << ", count " << run.count << ", colour " << run.colorIndex << "}";
}

namespace {

using test::kEndEntry;
using test::PointBuffer;

constexpr uint8_t kS = kAttrStitch;
constexpr uint8_t kC = kAttrColorChange;
constexpr uint8_t kJ = kAttrJump;
constexpr uint8_t kOtherEscape = 5;

TEST(StitchRunsTest, EscapesEndRunsAndLoneStitchesMakeNone) {
  const std::vector<CStitchPoint> points = PointBuffer({
      {0, 0, kS}, {1, 0, kS}, {2, 0, kS},  // 0..2
      {9, 9, kJ},                          // 3
      {3, 0, kS},                          // 4: alone between escapes
      {9, 9, kOtherEscape},                // 5: ends a run like a jump
      {4, 0, kS}, {5, 0, kS},              // 6..7
      {6, 0, kC},                          // 8
      {7, 0, kS}, {8, 0, kS},              // 9..10
      {8, 1, kS},                          // 11: ends the list
      kEndEntry,
  });
  // Points 0 to 2 give {0, 3, 0}. Point 4 has no neighbour and is dropped, and neither the jump
  // nor escape 5 moves the colour on, so 6 and 7 still have colour 0. The change at 8 makes it 1
  // for 9 to 11.
  EXPECT_EQ(FindStitchRuns(points.data(), 3),
            (std::vector<StitchRun>{{0, 3, 0}, {6, 2, 0}, {9, 3, 1}}));
}

TEST(StitchRunsTest, ColourIndexFollowsTheChangesUpToTheLastColour) {
  // Three changes: the first run then each one after a change.
  const std::vector<CStitchPoint> points = PointBuffer({
      {0, 0, kS}, {1, 0, kS}, {0, 0, kC},  //
      {2, 0, kS}, {3, 0, kS}, {0, 0, kC},  //
      {4, 0, kS}, {5, 0, kS}, {0, 0, kC},  //
      {0, 0, kC},                          // two changes in a row
      {6, 0, kS}, {7, 0, kS},              //
      kEndEntry,
  });
  struct Case {
    int32_t colorCount;
    std::vector<int32_t> indices;
  };
  // Every change counts, even with no run behind it: the two in a row skip index 3, so the last
  // run gets 4. The index is held at colorCount - 1 but never below 0, which is why counts 1 and 0
  // agree.
  const Case cases[] = {
      {5, {0, 1, 2, 4}},
      {3, {0, 1, 2, 2}},  // more changes than colours: the last stays
      {1, {0, 0, 0, 0}},
      {0, {0, 0, 0, 0}},  // no colours at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colorCount);
    std::vector<int32_t> indices;
    for (const StitchRun& run : FindStitchRuns(points.data(), c.colorCount)) indices.push_back(run.colorIndex);
    EXPECT_EQ(indices, c.indices);
  }
}

TEST(StitchRunsTest, AListWithoutTwoStitchesInARowHasNoRun) {
  // The temporary buffer lives until the end of the full expression, so the pointer from data()
  // stays valid throughout the call.
  EXPECT_TRUE(FindStitchRuns(PointBuffer({kEndEntry}).data(), 1).empty());
  EXPECT_TRUE(FindStitchRuns(PointBuffer({{1, 1, kS}, {0, 0, kC}, {2, 2, kS}, kEndEntry}).data(), 2).empty());
}

}  // namespace
}  // namespace mirabo
