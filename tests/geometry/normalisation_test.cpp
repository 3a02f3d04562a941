/*
 * Checks how a raw list of signed byte moves becomes absolute coordinates, and how that list is
 * then flipped, reduced and measured. The steps work in place on one buffer and depend on their
 * order: MakeAbsolute reads up to the raw end marker and writes an end entry, and FlipVertical,
 * ApplyReduction and ComputeBounds run up to that entry. The attribute decides which step changes
 * a point: the flip and the bounds take only attribute 0, while the reduction scales the other
 * attributes too. Fillers behind the list reveal a write past its end.
 */
#include "geometry/normalisation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/bounding_box.h"
#include "point_list_fixture.h"

namespace mirabo {
namespace {

using test::Entry;
using test::kEndEntry;
using test::kFiller;
using test::kRawEndMarker;
using test::NormalisedList;
using test::PointBuffer;

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Takes the bounds in the order minX, maxY, maxX, minY. All four are int32_t, so a swapped pair
// still compiles and merely compares the wrong bounds.
void ExpectBox(const BoundingBox& box, int32_t minX, int32_t maxY, int32_t maxX, int32_t minY) {
  EXPECT_EQ(box.minX, minX);
  EXPECT_EQ(box.maxY, maxY);
  EXPECT_EQ(box.maxX, maxX);
  EXPECT_EQ(box.minY, minY);
}

// The minima start at the largest int32_t and the maxima at the smallest, so the first stitch
// measured replaces all four.
void ExpectEmptyBox(const BoundingBox& box) { ExpectBox(box, kIntMax, kIntMin, kIntMin, kIntMax); }

TEST(NormalisationTest, WorkedExampleStepByStep) {
  std::vector<CStitchPoint> points = PointBuffer({{10, 246, 0}, {128, 1, 0}, {5, 5, 0}, kRawEndMarker});

  MakeAbsolute(points.data());
  // 246 is -10 as a signed byte. The pair (128, 1) is no point of its own: it gives attribute 1 to
  // the next move, which ends at (10 + 5, -10 + 5) = (15, -5).
  EXPECT_EQ(NormalisedList(points), (std::vector<Entry>{{10, -10, 0}, {15, -5, 1}, kEndEntry}));
  FlipVertical(points.data());
  EXPECT_EQ(NormalisedList(points), (std::vector<Entry>{{10, 10, 0}, {15, -5, 1}, kEndEntry}));
  ApplyReduction(points.data(), 60);
  EXPECT_EQ(NormalisedList(points), (std::vector<Entry>{{6, 6, 0}, {9, -3, 1}, kEndEntry}));
  BoundingBox box;
  ComputeBounds(points.data(), box);
  // The point (9, -3) has attribute 1 and stays out, so the box shrinks to the single stitch (6,
  // 6).
  ExpectBox(box, 6, 6, 6, 6);
}

// Takes the worked example plus one more stitch through the single call. The added stitch gives
// the box an extent: maxX 10 and minY 1 come from it, while minX and maxY stay at 6.
TEST(NormalisationTest, NormaliseDesignRunsAllStepsAndMeasures) {
  std::vector<CStitchPoint> points = PointBuffer({{10, 246, 0}, {128, 1, 0}, {5, 5, 0}, {3, 2, 0}, kRawEndMarker});
  BoundingBox box;
  NormaliseDesign(points.data(), 60, box);
  // (18, -3) flips to (18, 3) and scales to (10, 1).
  EXPECT_EQ(NormalisedList(points), (std::vector<Entry>{{6, 6, 0}, {9, -3, 1}, {10, 1, 0}, kEndEntry}));
  ExpectBox(box, 6, 6, 10, 1);
}

// Moves are summed from (0, 0). Only an x byte of 128 opens an escape; in y the same value is a
// move of -128, as in the step from -1 to -129. The y byte of the escape becomes the attribute of
// the next entry, so two raw entries turn into one point and later points move forward. In the
// compacting case, six entries before the marker become four.
TEST(MakeAbsoluteTest, DecodesMovesAndEscapes) {
  struct Case {
    const char* name;
    std::vector<CStitchPoint> raw;
    std::vector<Entry> expected;
  };
  const Case cases[] = {
      {"move bytes are signed",
       PointBuffer({{127, 0, 0}, {255, 255, 0}, {0, 128, 0}, {1, 127, 0}, kRawEndMarker}),
       {{127, 0, 0}, {126, -1, 0}, {126, -129, 0}, {127, -2, 0}, kEndEntry}},
      {"escape takes a following 128 as a move of -128",
       PointBuffer({{128, 2, 0}, {128, 5, 0}, kRawEndMarker}),
       {{-128, 5, 2}, kEndEntry}},
      {"escape code 0 is an ordinary stitch",
       PointBuffer({{1, 1, 0}, {128, 0, 0}, {2, 3, 0}, kRawEndMarker}),
       {{1, 1, 0}, {3, 4, 0}, kEndEntry}},
      {"other codes are carried over",
       PointBuffer({{128, 7, 0}, {1, 1, 0}, {128, 254, 0}, {1, 1, 0}, kRawEndMarker}),
       {{1, 1, 7}, {2, 2, 254}, kEndEntry}},
      {"escapes compact the list in place",
       PointBuffer({{1, 0, 0}, {128, 2, 0}, {2, 0, 0}, {128, 1, 0}, {3, 0, 0}, {4, 0, 0}, kRawEndMarker}),
       {{1, 0, 0}, {3, 0, 2}, {6, 0, 1}, {10, 0, 0}, kEndEntry}},
      {"escape right before the end marker is dropped",
       PointBuffer({{1, 1, 0}, {128, 2, 0}, kRawEndMarker}),
       {{1, 1, 0}, kEndEntry}},
      {"a lone dangling escape leaves an empty list", PointBuffer({{128, 1, 0}, kRawEndMarker}), {kEndEntry}},
      {"only the end marker", PointBuffer({kRawEndMarker}), {kEndEntry}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // MakeAbsolute rewrites its buffer and the cases are const, so each run works on a copy.
    std::vector<CStitchPoint> points = c.raw;
    MakeAbsolute(points.data());
    EXPECT_EQ(NormalisedList(points), c.expected);
  }
}

TEST(MakeAbsoluteTest, EntriesPastTheEndMarkerAreNotTouched) {
  std::vector<CStitchPoint> points = PointBuffer({{128, 2, 0}, {3, 3, 0}, kRawEndMarker});
  MakeAbsolute(points.data());
  // The list shrank by one: the old end marker's place is stale, the fillers untouched.
  for (size_t i = 3; i < points.size(); ++i) EXPECT_EQ(test::EntryOf(points[i]), kFiller) << i;
}

TEST(NormalisationTest, EscapeCode255EndsTheDesignForEveryLaterStep) {
  std::vector<CStitchPoint> points = PointBuffer({{5, 5, 0}, {128, 255, 0}, {3, 3, 0}, {4, 4, 0}, kRawEndMarker});
  MakeAbsolute(points.data());
  // MakeAbsolute goes by the raw marker and not by the attribute, so it still sums the moves
  // behind the 255: 5 + 3 = 8, then 8 + 4 = 12. Reading a fixed count of four entries shows what
  // lies behind the 255.
  EXPECT_EQ(test::Entries(points.data(), 4), (std::vector<Entry>{{5, 5, 0}, {8, 8, 255}, {12, 12, 0}, kEndEntry}));

  FlipVertical(points.data());
  ApplyReduction(points.data(), 50);
  // Both steps stop at the 255 entry. (5, 5) becomes (5, -5) and then (2, -2), as 2.5 is cut
  // toward zero; the 255 entry and the point behind it keep their values.
  EXPECT_EQ(test::Entries(points.data(), 4), (std::vector<Entry>{{2, -2, 0}, {8, 8, 255}, {12, 12, 0}, kEndEntry}));
  BoundingBox box;
  ComputeBounds(points.data(), box);
  ExpectBox(box, 2, -2, 2, -2);
}

// The sign changes in both directions, 5 to -5 and -9 to 9, but the points with attributes 1, 2
// and 9 keep their y.
TEST(FlipVerticalTest, NegatesOnlyStitchPoints) {
  std::vector<CStitchPoint> points = PointBuffer({{1, 5, 0}, {2, 6, 1}, {3, -7, 2}, {4, 8, 9}, {5, -9, 0}, kEndEntry});
  FlipVertical(points.data());
  EXPECT_EQ(NormalisedList(points),
            (std::vector<Entry>{{1, -5, 0}, {2, 6, 1}, {3, -7, 2}, {4, 8, 9}, {5, 9, 0}, kEndEntry}));
}

// Both coordinates get the same input and must give the same result. 60% of 7 is 4.2 and gives 4;
// of -7 it is -4.2 and gives -4. Products beyond the int32_t range must end at its limits, because
// converting such a floating-point value directly is undefined in C++.
TEST(ApplyReductionTest, ScalesByAProductAndCutsTowardZero) {
  struct Case {
    int reduction;
    int32_t coordinate;
    int32_t expected;
  };
  const Case cases[] = {
      {60, 7, 4},
      {60, -7, -4},  // toward zero, not down
      {100, 123456, 123456},
      {100, -98765, -98765},
      // The exact product is a whole number; reduction * 0.01 lies just above
      // the percentage and keeps it, reduction / 100 would lose one.
      {41, 300, 123},
      {41, -300, -123},
      {35, 180, 63},
      {57, 100, 57},
      {70, 90, 63},
      {82, 150, 123},
      {30, 1000, 300},
      {-50, 10, -5},  // used unclamped
      // Absurd reductions saturate instead of overflowing.
      {kIntMax, 1000, kIntMax},
      {kIntMax, -1000, kIntMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.reduction << "% of " << c.coordinate);
    std::vector<CStitchPoint> points = PointBuffer({{c.coordinate, c.coordinate, 0}, kEndEntry});
    ApplyReduction(points.data(), c.reduction);
    EXPECT_EQ(test::EntryOf(points[0]), (Entry{c.expected, c.expected, 0}));
  }
}

// Unlike the flip, the reduction ignores the attribute: the points with 1, 2 and 7 are halved as
// well.
TEST(ApplyReductionTest, ScalesEveryPointUpToTheEndEntry) {
  std::vector<CStitchPoint> points = PointBuffer({{10, -20, 0}, {30, 40, 1}, {-50, 60, 2}, {70, 80, 7}, kEndEntry});
  ApplyReduction(points.data(), 50);
  EXPECT_EQ(NormalisedList(points),
            (std::vector<Entry>{{5, -10, 0}, {15, 20, 1}, {-25, 30, 2}, {35, 40, 7}, kEndEntry}));
  EXPECT_EQ(test::EntryOf(points[5]), kFiller);
}

TEST(ComputeBoundsTest, CountsOnlyStitchPointsBeforeTheEndEntry) {
  const std::vector<CStitchPoint> points = PointBuffer({
      {-1000, -1000, 1},  // colour change
      {3, -4, 0},
      {1000, 1000, 2},  // jump
      {-2, 7, 0},
      {500, -500, 9},  // other escape
      {5, 1, 0},
      kEndEntry,
      {-3000, 3000, 0},  // stale, behind the end
  });
  BoundingBox box;
  box.minX = box.maxY = box.maxX = box.minY = 0;  // stale values must not survive
  // The box comes from (3, -4), (-2, 7) and (5, 1). The other points lie far outside it, so
  // counting even one of them would change a bound.
  ComputeBounds(points.data(), box);
  ExpectBox(box, -2, 7, 5, -4);
}

TEST(ComputeBoundsTest, NoStitchPointLeavesTheInitialValues) {
  const std::vector<CStitchPoint> lists[] = {
      PointBuffer({kEndEntry}),
      PointBuffer({{4, 4, 1}, {8, -8, 2}, {1, 1, 5}, kEndEntry}),
  };
  for (const std::vector<CStitchPoint>& points : lists) {
    BoundingBox box;
    // A box left at zero would look as if it held the point (0, 0), so ComputeBounds has to write
    // the initial values even when it meets no stitch.
    box.minX = box.maxY = box.maxX = box.minY = 0;
    ComputeBounds(points.data(), box);
    ExpectEmptyBox(box);
    EXPECT_TRUE(box.IsEmpty());
  }
  // The fields are declared minX, maxY, maxX, minY.
  const BoundingBox ordered{1, 2, 3, 4};
  ExpectBox(ordered, 1, 2, 3, 4);
}

TEST(NormalisationTest, DesignWithoutStitchesHasAnEmptyRawBox) {
  std::vector<CStitchPoint> points = PointBuffer({{128, 1, 0}, {5, 5, 0}, {128, 2, 0}, {3, 3, 0}, kRawEndMarker});
  BoundingBox box;
  NormaliseDesign(points.data(), 60, box);
  // The moves end at (5, 5) and (8, 8), and 60% of 8 is 4.8, cut to 4. Neither y changes sign
  // because neither point has attribute 0.
  EXPECT_EQ(NormalisedList(points), (std::vector<Entry>{{3, 3, 1}, {4, 4, 2}, kEndEntry}));
  ExpectEmptyBox(box);
}

}  // namespace
}  // namespace mirabo
