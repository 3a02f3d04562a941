/*
 * Checks where a design lands on the screen. DrawPlacementTarget picks a position on one axis,
 * PlaceDesign turns two of them into offsets from the minimum corner of the box, MoveStitches adds
 * offsets to the stitches, and PrepareShowing combines turning, measuring and placing. The
 * positions are random, so many tests run a twin generator from the same seed and work out the
 * expected result from its numbers. That holds only while both draw equally often and in the same
 * order: the angle first if there is one, then x, then y.
 */
#include "geometry/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/bounding_box.h"
#include "geometry/rotation.h"
#include "geometry/showing.h"
#include "point_list_fixture.h"

namespace mirabo {
namespace {

using test::Entry;
using test::kEndEntry;
using test::kFiller;
using test::NormalisedList;
using test::PointBuffer;

// The moduli in the cases below follow from this size, for example 1024 - 400 = 624.
constexpr ScreenSize kScreen{1024, 768};
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Equal seeds give equal sequences, which lets a test replay the numbers that the code under test
// has drawn.
RandomGenerator SeededGenerator(uint32_t seed) {
  RandomGenerator random;
  random.Seed(seed);
  return random;
}

// The order is minX, maxY, maxX, minY, not two corners with the minimum first.
BoundingBox Box(int32_t minX, int32_t maxY, int32_t maxX, int32_t minY) {
  BoundingBox box;
  box.minX = minX;
  box.maxY = maxY;
  box.maxX = maxX;
  box.minY = minY;
  return box;
}

// One axis: the target is rand() mod `modulus` + `lowest`, one draw each.
struct AxisRule {
  // Targets run from lowest to lowest + modulus - 1, unless the range of rand() ends first. The
  // fields have 64 bits because the empty box gives a modulus of 4294968319.
  int64_t modulus;
  int64_t lowest;
};

// Advances the twin by one number, so calls must follow the order of the draws they mirror.
int64_t ExpectedTarget(const AxisRule& rule, RandomGenerator& twin) { return twin.Rand() % rule.modulus + rule.lowest; }

// An extent below the screen leaves its free space as the modulus: 1024 - 400 = 624, and the
// target 623 puts the far edge at 1023, the last pixel. An extent larger by d has modulus 2d and
// runs from -d to d - 1, so 1224 gives -200 to 199. Equal sizes would make either modulus zero,
// and a remainder by zero is undefined, so they have a modulus k of their own: 614 gives -307 to
// 306.
TEST(DrawPlacementTargetTest, RangeDependsOnHowTheExtentComparesWithTheScreen) {
  struct Case {
    const char* name;
    int64_t extent;
    int screen;
    AxisRule rule;
    int64_t highest;  // the largest target that can occur
  };
  const Case cases[] = {
      {"fits", 400, 1024, {624, 0}, 623},
      {"fits by one pixel", 1023, 1024, {1, 0}, 0},
      {"a single point", 0, 1024, {1024, 0}, 1023},
      {"as wide as the screen: k = 614", 1024, 1024, {614, -307}, 306},
      {"as high as the screen: k = 461", 768, 768, {461, -230}, 230},
      {"wider by 200", 1224, 1024, {400, -200}, 199},
      {"higher by one", 769, 768, {2, -1}, 0},
      // rand() mod 2d stays below 32768.
      {"wider by 20000", 21024, 1024, {40000, -20000}, 32767 - 20000},
      // The box of a design without stitches, measured in 64 bits.
      {"empty box", int64_t{kIntMin} - kIntMax, 1024, {1024 - (int64_t{kIntMin} - kIntMax), 0}, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RandomGenerator random = SeededGenerator(99);
    RandomGenerator twin = SeededGenerator(99);
    int64_t lowest = std::numeric_limits<int64_t>::max();
    int64_t highest = std::numeric_limits<int64_t>::min();
    // 300000 draws are about nine for each of the 32768 values of rand(), enough to meet both ends
    // of each range.
    for (int i = 0; i < 300000; ++i) {
      const int64_t target = DrawPlacementTarget(c.extent, c.screen, random);
      // The assertion ends the test at the first mismatch, since one draw too many or too few puts
      // the later ones out of step as well.
      ASSERT_EQ(target, ExpectedTarget(c.rule, twin)) << "draw " << i;
      lowest = std::min(lowest, target);
      highest = std::max(highest, target);
    }
    EXPECT_EQ(lowest, c.rule.lowest);
    EXPECT_EQ(highest, c.highest);
  }
}

TEST(PlaceDesignTest, OffsetMovesTheBoxCornerToTheTargets) {
  // Screen 113 x 58 for a 100 x 50 box: tx = rand() mod 13, ty = rand() mod 8.
  uint32_t seed = 0;
  for (;; ++seed) {
    // The two draws stand for x and y. Wanted are the largest remainders, 12 and 7, which push the
    // box against the far edges.
    RandomGenerator probe = SeededGenerator(seed);
    if (probe.Rand() % 13 == 12 && probe.Rand() % 8 == 7) break;
  }
  // The probe has used up its two numbers, so the generator starts again from the seed found.
  RandomGenerator random = SeededGenerator(seed);
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  PlaceDesign(Box(-100, 0, 0, -50), ScreenSize{113, 58}, random, offsetX, offsetY);
  // 12 - (-100) = 112 and 7 - (-50) = 57. The box has maxX 0 and maxY 0, so these bounds land on
  // column 112 and row 57, the last of a 113 x 58 screen.
  EXPECT_EQ(offsetX, 112);
  EXPECT_EQ(offsetY, 57);
}

// In the last two cases the axes follow different rules, so swapping them or using one rule for
// both would fail. The box 10..1034 is exactly as wide as the screen, while 20..820 is 800 high,
// 32 too many, which gives modulus 64 starting at -32.
TEST(PlaceDesignTest, DrawsXThenYEachByItsOwnCase) {
  struct Case {
    const char* name;
    BoundingBox box;
    AxisRule x;
    AxisRule y;
  };
  const Case cases[] = {
      {"fits both ways", Box(-100, 250, 300, -50), {624, 0}, {468, 0}},
      {"as wide, higher by 32", Box(10, 820, 1034, 20), {614, -307}, {64, -32}},
      {"wider by 200, as high", Box(-600, 700, 624, -68), {400, -200}, {461, -230}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint32_t seed : {1u, 2u, 77u, 4096u, 123456789u}) {
      SCOPED_TRACE(seed);
      RandomGenerator random = SeededGenerator(seed);
      RandomGenerator twin = SeededGenerator(seed);
      int32_t offsetX = 0;
      int32_t offsetY = 0;
      PlaceDesign(c.box, kScreen, random, offsetX, offsetY);
      // x has to be checked before y, because each check takes the next number from the twin.
      EXPECT_EQ(offsetX, ExpectedTarget(c.x, twin) - c.box.minX);
      EXPECT_EQ(offsetY, ExpectedTarget(c.y, twin) - c.box.minY);
      EXPECT_EQ(random.Rand(), twin.Rand()) << "wrong number of draws";
    }
  }
}

TEST(PlaceDesignTest, EmptyBoxTakesOneNumberPerAxis) {
  // Extents of -4294967295 in 64 bits: every rand() value is its own target.
  RandomGenerator random = SeededGenerator(1);
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  PlaceDesign(BoundingBox{}, kScreen, random, offsetX, offsetY);
  // Seed 1 yields 41 and then 18467. Both minima of the empty box are the int32_t maximum, which
  // is subtracted from the target; the result stays in range because the targets are not negative.
  EXPECT_EQ(offsetX, 41 - kIntMax);
  EXPECT_EQ(offsetY, 18467 - kIntMax);
  // 6334 is the third number of this seed, so exactly two were drawn before.
  EXPECT_EQ(random.Rand(), 6334);
}

TEST(MoveStitchesTest, MovesOnlyStitchPointsBeforeTheEnd) {
  std::vector<CStitchPoint> points =
      PointBuffer({{1, 2, 0}, {3, 4, 1}, {5, 6, 2}, {7, 8, 9}, {9, 10, 0}, {11, 12, 255}, {13, 14, 0}, kEndEntry});
  MoveStitches(points.data(), 100, -1000);
  // The entry with attribute 255 ends the walk, so (13, 14) stays where it is although it is a
  // stitch. Nine entries are read to include the one behind the last end entry.
  EXPECT_EQ(test::Entries(points.data(), 9), (std::vector<Entry>{{101, -998, 0},
                                                                 {3, 4, 1},
                                                                 {5, 6, 2},
                                                                 {7, 8, 9},
                                                                 {109, -990, 0},
                                                                 {11, 12, 255},
                                                                 {13, 14, 0},
                                                                 kEndEntry,
                                                                 kFiller}));
}

// A normalised design of about 400 x 300 pixels with every kind of entry.
std::vector<CStitchPoint> SampleDesign() {
  // The points (150, -40) and (0, 0) are no stitches and lie outside the box of the stitches, so
  // counting them would change minY from 100.
  return PointBuffer({{100, 200, 0},
                      {150, -40, 1},
                      {300, 250, 0},
                      {120, 220, 2},
                      {-100, 400, 0},
                      {0, 0, 7},
                      {250, 480, 0},
                      {260, 100, 0},
                      kEndEntry});
}

TEST(PrepareShowingTest, UnturnedDesignMovesItsStitchesOnly) {
  const std::vector<CStitchPoint> raw = SampleDesign();
  BoundingBox rawBox;
  ComputeBounds(raw.data(), rawBox);
  // Box -100..300 by 100..480: tx = rand() mod 624, ty = rand() mod 388.
  RandomGenerator random = SeededGenerator(31337);
  RandomGenerator twin = SeededGenerator(31337);
  // An offset is the target minus the minimum of the box: x subtracts -100, hence the + 100, and y
  // subtracts 100. The number for x must be drawn first.
  const int32_t dx = twin.Rand() % 624 + 100;
  const int32_t dy = twin.Rand() % 388 - 100;

  std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
  BoundingBox displayBox;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  PrepareShowing(raw.data(), rawBox, 0, kScreen, random, display.data(), displayBox, offsetX, offsetY);

  EXPECT_EQ(offsetX, dx);
  EXPECT_EQ(offsetY, dy);
  EXPECT_EQ(NormalisedList(display), (std::vector<Entry>{{100 + dx, 200 + dy, 0},
                                                         {150, -40, 1},
                                                         {300 + dx, 250 + dy, 0},
                                                         {120, 220, 2},
                                                         {-100 + dx, 400 + dy, 0},
                                                         {0, 0, 7},
                                                         {250 + dx, 480 + dy, 0},
                                                         {260 + dx, 100 + dy, 0},
                                                         kEndEntry}));
  // The display box measures the design before the move.
  EXPECT_EQ(displayBox.minX, -100);
  EXPECT_EQ(displayBox.maxY, 480);
  EXPECT_EQ(displayBox.maxX, 300);
  EXPECT_EQ(displayBox.minY, 100);
}

// Turning changes the box, so the offsets must suit the turned stitches; offsets chosen for the
// raw box could push some off the screen. The raw box measures 400 by 380, a diagonal of about 552
// and less than 768, so the design fits at whatever angle is drawn. The seeds vary angle and
// position together.
TEST(PrepareShowingTest, TurnedDesignLandsWhollyOnScreen) {
  const std::vector<CStitchPoint> raw = SampleDesign();
  BoundingBox rawBox;
  ComputeBounds(raw.data(), rawBox);
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    RandomGenerator random = SeededGenerator(seed);
    std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
    BoundingBox displayBox;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    PrepareShowing(raw.data(), rawBox, 2, kScreen, random, display.data(), displayBox, offsetX, offsetY);

    // The same turn without the move, from a generator in the same state.
    RandomGenerator twin = SeededGenerator(seed);
    std::vector<CStitchPoint> turned = PointBuffer({}, raw.size());
    // The angle is the first number drawn, so a twin with the same seed gives the same turn.
    RotateDesign(raw.data(), rawBox, 2, twin, turned.data());

    for (size_t i = 0; raw[i].attribute != kAttrEnd; ++i) {
      const Entry shown = test::EntryOf(display[i]);
      const Entry unmoved = test::EntryOf(turned[i]);
      if (shown.attribute == kAttrStitch) {
        EXPECT_EQ(shown, (Entry{unmoved.x + offsetX, unmoved.y + offsetY, kAttrStitch})) << i;
        EXPECT_TRUE(shown.x >= 0 && shown.x < kScreen.width && shown.y >= 0 && shown.y < kScreen.height)
            << "off screen: (" << shown.x << ", " << shown.y << ")";
      } else {
        // Points with other attributes are turned but not moved, so they match the copy without
        // the offset.
        EXPECT_EQ(shown, unmoved) << i;
      }
    }
  }
}

// Rotation 0 draws for x and y alone; modes 1 to 3 draw an angle as well. The count must not
// depend on whether the design has stitches, since a number more or less would shift the later
// draws from the same generator.
TEST(PrepareShowingTest, TakesOneNumberForTheAngleAndOnePerAxis) {
  const std::vector<CStitchPoint> designs[] = {
      SampleDesign(),
      PointBuffer({{5, 5, 1}, {8, -3, 2}, kEndEntry}),  // no stitch point
      PointBuffer({kEndEntry}),
  };
  struct Case {
    int rotation;
    int draws;
  };
  const Case cases[] = {{0, 2}, {1, 3}, {2, 3}, {3, 3}};
  for (const std::vector<CStitchPoint>& raw : designs) {
    BoundingBox rawBox;
    ComputeBounds(raw.data(), rawBox);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << raw.size() << " entries, rotation " << c.rotation);
      RandomGenerator random = SeededGenerator(5);
      RandomGenerator twin = SeededGenerator(5);
      std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
      BoundingBox displayBox;
      int32_t offsetX = 0;
      int32_t offsetY = 0;
      PrepareShowing(raw.data(), rawBox, c.rotation, kScreen, random, display.data(), displayBox, offsetX, offsetY);
      // Skips the expected count on the twin; the next numbers then have to agree.
      for (int i = 0; i < c.draws; ++i) twin.Rand();
      EXPECT_EQ(random.Rand(), twin.Rand());
      EXPECT_EQ(NormalisedList(display).back(), kEndEntry);
      // Neither copying nor turning may make stitches appear or vanish.
      EXPECT_EQ(displayBox.IsEmpty(), rawBox.IsEmpty());
    }
  }
}

}  // namespace
}  // namespace mirabo
