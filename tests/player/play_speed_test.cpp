/*
 * Checks how player ticks are turned into whole stitches, with the clock keeping the leftover
 * fraction between calls until it is reset, and how the speed doubles and halves but stops at both
 * ends of its range.
 */
#include "player/play_speed.h"

#include <gtest/gtest.h>

#include "player/player_wnd.h"

namespace mirabo {
namespace {

// However slow, the stitches placed after n ticks are the whole stitches
// due in n ticks' time: none lost to rounding, none early.
TEST(StitchClockTest, CarriesTheFractionFromTickToTick) {
  for (int speed = kSlowestPlaySpeed; speed <= kFastestPlaySpeed; speed *= 2) {
    StitchClock clock;
    int64_t placed = 0;
    for (int tick = 1; tick <= 100; ++tick) {
      placed += clock.Advance(kPlayerTickMs, speed);
      ASSERT_EQ(placed, int64_t{speed} * kPlayerTickMs * tick / 1000) << speed << " at tick " << tick;
    }
  }
}

TEST(StitchClockTest, AResetDropsTheFraction) {
  StitchClock clock;
  EXPECT_EQ(clock.Advance(kPlayerTickMs, kSlowestPlaySpeed), 0);
  EXPECT_EQ(clock.Advance(kPlayerTickMs, kSlowestPlaySpeed), 0);
  clock.Reset();
  EXPECT_EQ(clock.Advance(kPlayerTickMs, kSlowestPlaySpeed), 0);
  // The fourth tick since the clock was made. Four ticks at the slowest speed make one stitch, as
  // the last line shows, so a fraction kept across Reset would give 1 here.
  EXPECT_EQ(clock.Advance(kPlayerTickMs, kSlowestPlaySpeed), 0);
  EXPECT_EQ(clock.Advance(kPlayerTickMs, kSlowestPlaySpeed), 0);
  EXPECT_EQ(clock.Advance(kPlayerTickMs, kSlowestPlaySpeed), 1);
}

TEST(PlaySpeedTest, DoublesAndHalvesWithinTheRange) {
  EXPECT_EQ(FasterPlaySpeed(kDefaultPlaySpeed), 2 * kDefaultPlaySpeed);
  EXPECT_EQ(SlowerPlaySpeed(kDefaultPlaySpeed), kDefaultPlaySpeed / 2);
  EXPECT_EQ(FasterPlaySpeed(kFastestPlaySpeed), kFastestPlaySpeed);
  EXPECT_EQ(SlowerPlaySpeed(kSlowestPlaySpeed), kSlowestPlaySpeed);
}

}  // namespace
}  // namespace mirabo
