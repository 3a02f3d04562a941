/*
 * Checks the random turn of a design. DrawRotationDegrees maps at most one random number to an
 * angle, and RotateDesign draws that angle itself and writes the list, turned about the centre of
 * the box, to a second buffer. No angle can be passed in, so GeneratorTurning searches for a seed
 * that yields the wanted one. Turned points are rounded to whole pixels, which makes some results
 * depend on the last digits of the degree constant.
 */
#include "geometry/rotation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <vector>

#include "geometry/bounding_box.h"
#include "point_list_fixture.h"

namespace mirabo {
namespace {

using test::Entry;
using test::kEndEntry;
using test::kFiller;
using test::NormalisedList;
using test::PointBuffer;

// Seed 1 gives 41 as its first number, which the tests below use to predict an angle or to show
// that nothing was drawn.
RandomGenerator SeededGenerator(uint32_t seed) {
  RandomGenerator random;
  random.Seed(seed);
  return random;
}

// A generator whose next angle for `rotation` is `degrees`.
RandomGenerator GeneratorTurning(int rotation, int degrees) {
  // Probing uses up the number behind the angle, so a match returns a new generator from the same
  // seed, with that number still to come.
  for (uint32_t seed = 0; seed < 100000; ++seed) {
    RandomGenerator probe = SeededGenerator(seed);
    if (DrawRotationDegrees(rotation, probe) == degrees) return SeededGenerator(seed);
  }
  // ADD_FAILURE marks the test as failed but does not leave the function, so a generator still has
  // to be returned.
  ADD_FAILURE() << "no seed turns by " << degrees << " degrees in mode " << rotation;
  return {};
}

// Mind the order minX, maxY, maxX, minY: Box(0, 10, 20, 0) spans 0..20 by 0..10.
BoundingBox Box(int32_t minX, int32_t maxY, int32_t maxX, int32_t minY) {
  BoundingBox box;
  box.minX = minX;
  box.maxY = maxY;
  box.maxX = maxX;
  box.minY = minY;
  return box;
}

TEST(RotationTest, DegreeConstantIsTheHistoricalOne) {
  // Compared without tolerance: the literal lies slightly below pi, and that small difference
  // decides how half pixels round in the turning test.
  EXPECT_EQ(kRadiansPerDegree, 3.14159265358979 / 180);
  EXPECT_LT(kRadiansPerDegree, std::numbers::pi / 180);
}

// From 41, mode 1 gives 9 - 8 = 1, mode 2 gives -139 and mode 3 gives 41. The modes 4 and -1 act
// like mode 3 here. Mode 0 leaves the generator alone.
TEST(DrawRotationDegreesTest, EachModeMapsOneValue) {
  struct Case {
    int rotation;
    int expected;  // from the seed-one value 41
    int draws;
  };
  const Case cases[] = {
      {0, 0, 0}, {1, 41 % 16 - 8, 1}, {2, 41 - 180, 1}, {3, 41, 1}, {4, 41, 1}, {-1, 41, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    RandomGenerator random = SeededGenerator(1);
    RandomGenerator twin = SeededGenerator(1);
    EXPECT_EQ(DrawRotationDegrees(c.rotation, random), c.expected);
    for (int i = 0; i < c.draws; ++i) twin.Rand();
    EXPECT_EQ(random.Rand(), twin.Rand()) << "wrong number of draws";
  }
}

TEST(DrawRotationDegreesTest, EachModeCoversItsWholeRange) {
  struct Case {
    int rotation;
    int lowest;
    int highest;
  };
  const Case cases[] = {{1, -8, 7}, {2, -180, 179}, {3, 0, 359}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    RandomGenerator random = SeededGenerator(2024);
    int lowest = 1000;
    int highest = -1000;
    // Modes 2 and 3 have 360 angles each, so 50000 draws give about 139 per angle, and mode 1 has
    // just 16. The starting values of 1000 and -1000 lie outside these ranges, so the first draw
    // replaces both.
    for (int i = 0; i < 50000; ++i) {
      const int degrees = DrawRotationDegrees(c.rotation, random);
      if (degrees < lowest) lowest = degrees;
      if (degrees > highest) highest = degrees;
    }
    EXPECT_EQ(lowest, c.lowest);
    EXPECT_EQ(highest, c.highest);
  }
}

TEST(RotateDesignTest, ModeZeroCopiesWithoutDrawing) {
  const std::vector<CStitchPoint> raw = PointBuffer({{3, -4, 0}, {7, 8, 1}, {-5, 6, 2}, {9, 9, 0}, kEndEntry});
  std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
  RandomGenerator random = SeededGenerator(1);
  RotateDesign(raw.data(), Box(-5, 8, 9, -4), 0, random, display.data());
  EXPECT_EQ(NormalisedList(display), NormalisedList(raw));
  // Four points and the end entry fill indices 0 to 4, so index 5 must still hold the filler.
  EXPECT_EQ(test::EntryOf(display[5]), kFiller);
  EXPECT_EQ(random.Rand(), 41) << "a number was drawn";
}

// With y growing downward, (dx, dy) goes to (dx cos a + dy sin a, dy cos a - dx sin a), rounded to
// the nearest pixel: at 30 degrees (10, 0) gives (8.66, -5) and so (9, -5). The small degree
// constant makes 150 degrees fall slightly short, so its sine is just above 0.5 and y rounds to
// -1. At 210 degrees y stays just below 0.5 and rounds to 0.
TEST(RotateDesignTest, TurnsCounterClockwiseOnScreenAboutTheCentre) {
  // Box 0..20 by 0..10: centre (10, 5).
  constexpr int32_t kCx = 10;
  constexpr int32_t kCy = 5;
  struct Case {
    int rotation;
    int degrees;
    int32_t dx, dy;            // from the centre, before
    int32_t turnedX, turnedY;  // from the centre, after
  };
  const Case cases[] = {
      {2, 90, 10, 0, 0, -10},  // right of the centre goes above it
      {2, 90, 0, 10, 10, 0},   // below it goes right
      {2, -90, 10, 0, 0, 10},
      {3, 180, 10, 0, -10, 0},
      {3, 30, 10, 0, 9, -5},
      {1, -8, 100, 0, 99, 14},
      {1, 7, 0, -100, -12, -99},
      {3, 0, 7, -3, 7, -3},
      // Half a pixel off in exact arithmetic; the degree constant decides the
      // side, and it differs from pi / 180 here.
      {3, 150, 1, 0, -1, -1},
      {2, -150, 1, 0, -1, 1},
      {3, 210, 1, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, (" << c.dx << ", " << c.dy << ")");
    const std::vector<CStitchPoint> raw = PointBuffer({{kCx + c.dx, kCy + c.dy, 0}, kEndEntry});
    std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
    RandomGenerator random = GeneratorTurning(c.rotation, c.degrees);
    RotateDesign(raw.data(), Box(0, 10, 20, 0), c.rotation, random, display.data());
    EXPECT_EQ(NormalisedList(display), (std::vector<Entry>{{kCx + c.turnedX, kCy + c.turnedY, 0}, kEndEntry}));
  }
}

TEST(RotateDesignTest, TurnsEveryEntryAndCopiesTheFirstEndEntry) {
  // Box 0..20 by 0..10, 90 degrees: (20, 5) goes to (10, -5) whatever it is.
  const std::vector<CStitchPoint> raw =
      PointBuffer({{20, 5, 0}, {20, 5, 1}, {20, 5, 2}, {20, 5, 9}, {8, 8, 255}, {20, 5, 0}, kEndEntry});
  std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
  RandomGenerator random = GeneratorTurning(2, 90);
  RotateDesign(raw.data(), Box(0, 10, 20, 0), 2, random, display.data());
  // The end entry keeps (8, 8) instead of being turned. The stitch behind it is not reached, so
  // index 5 stays a filler.
  EXPECT_EQ(test::Entries(display.data(), 6),
            (std::vector<Entry>{{10, -5, 0}, {10, -5, 1}, {10, -5, 2}, {10, -5, 9}, {8, 8, 255}, kFiller}));
}

TEST(RotateDesignTest, CentreRoundsHalfTheExtentDown) {
  // minX 0, maxX 5 give cx 2; minY -5, maxY 0 give cy -3 (not -2). A half
  // turn maps p to 2c - p.
  const std::vector<CStitchPoint> raw = PointBuffer({{0, 0, 0}, kEndEntry});
  std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
  RandomGenerator random = GeneratorTurning(3, 180);
  // Half the extent, 5 / 2 = 2, is added to the minimum: 0 + 2 = 2 and -5 + 2 = -3, so (0, 0) goes
  // to (4, -6). Halving the sum of the bounds toward zero would give cy -2 and a y of -4.
  RotateDesign(raw.data(), Box(0, 0, 5, -5), 3, random, display.data());
  EXPECT_EQ(test::EntryOf(display[0]), (Entry{4, -6, 0}));
}

TEST(RotateDesignTest, BoxWiderThan32BitsTurnsAboutItsTrueCentre) {
  // Only absurd reductions get here; the extent 4e9 must not overflow.
  const std::vector<CStitchPoint> raw = PointBuffer({{2000000000, 0, 0}, {-2000000000, 0, 0}, kEndEntry});
  std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
  RandomGenerator random = GeneratorTurning(3, 180);
  // The extent exceeds the int32_t maximum of 2147483647, though each bound fits. Half of it added
  // to minX gives centre 0, so the half turn swaps the two points.
  RotateDesign(raw.data(), Box(-2000000000, 0, 2000000000, 0), 3, random, display.data());
  EXPECT_EQ(NormalisedList(display), (std::vector<Entry>{{-2000000000, 0, 0}, {2000000000, 0, 0}, kEndEntry}));
}

TEST(RotateDesignTest, DesignWithoutStitchesKeepsItsEntries) {
  // The raw box holds its initial values; turning must not fault, and the
  // coordinates of these entries are never drawn.
  const std::vector<CStitchPoint> raw = PointBuffer({{5, 5, 1}, {-6, 6, 2}, kEndEntry});
  std::vector<CStitchPoint> display = PointBuffer({}, raw.size());
  for (int rotation : {1, 2, 3}) {
    SCOPED_TRACE(rotation);
    RandomGenerator random = SeededGenerator(7);
    RotateDesign(raw.data(), BoundingBox{}, rotation, random, display.data());
    // The centre of an empty box means nothing, so the test leaves the coordinates open and checks
    // the attributes and the end entry.
    EXPECT_EQ(display[0].attribute, 1);
    EXPECT_EQ(display[1].attribute, 2);
    EXPECT_EQ(test::EntryOf(display[2]), kEndEntry);
  }
}

}  // namespace
}  // namespace mirabo
