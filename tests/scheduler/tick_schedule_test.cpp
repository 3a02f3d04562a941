/*
 * Checks that a schedule keeps its deadlines on the grid of start plus whole periods, however late
 * a tick is served. The tests pass in every time by hand, so nothing sleeps. IsDue tells whether
 * the deadline has come, Advance moves on from it, and Deadline and TimeLeft show where the next
 * one lies.
 */
#include "scheduler/tick_schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace mirabo {
namespace {

using std::chrono::milliseconds;
using std::chrono::microseconds;
using Clock = TickSchedule::Clock;

const Clock::time_point kStart{std::chrono::seconds(1000)};

TEST(TickScheduleTest, LateTicksDoNotMoveLaterDeadlines) {
  TickSchedule schedule(kStart, milliseconds(30));
  EXPECT_EQ(schedule.Deadline(), kStart + milliseconds(30));
  EXPECT_FALSE(schedule.IsDue(kStart + milliseconds(29)));
  ASSERT_TRUE(schedule.IsDue(kStart + milliseconds(30)));

  schedule.Advance(kStart + milliseconds(41));  // served 11 ms late
  EXPECT_EQ(schedule.Deadline(), kStart + milliseconds(60));
  EXPECT_EQ(schedule.TimeLeft(kStart + milliseconds(41)), milliseconds(19));
  // At 61 ms the deadline of 60 has passed, and the time left stops at zero instead of going to -1
  // ms.
  EXPECT_EQ(schedule.TimeLeft(kStart + milliseconds(61)), milliseconds(0));
}

TEST(TickScheduleTest, AThousandJitteredTicksKeepThePeriodExactly) {
  TickSchedule schedule(kStart, milliseconds(30));
  std::mt19937 generator(7);
  std::uniform_int_distribution<int> lateness(0, 29'999);  // under a period, in microseconds
  for (int tick = 0; tick < 1000; ++tick) {
    const Clock::time_point now = schedule.Deadline() + microseconds(lateness(generator));
    ASSERT_TRUE(schedule.IsDue(now));
    schedule.Advance(now);
  }
  // The first deadline is one period after the start and each of the 1000 advances adds one more:
  // 1001 periods, 30030 ms.
  EXPECT_EQ(schedule.Deadline(), kStart + milliseconds(30) * 1001);
}

TEST(TickScheduleTest, PeriodsMissedWhileStoppedAreDroppedInPhase) {
  TickSchedule schedule(kStart, milliseconds(30));
  // Stopped for a third of a second: one tick runs, not eleven in a burst,
  // and the next deadline stays on the 30 ms grid.
  schedule.Advance(kStart + milliseconds(335));
  // 335 ms lies between the grid points 330 and 360.
  EXPECT_EQ(schedule.Deadline(), kStart + milliseconds(360));
  EXPECT_FALSE(schedule.IsDue(kStart + milliseconds(336)));
}

TEST(TickScheduleTest, PeriodsUnderTenMillisecondsAreRaised) {
  for (const int period : {-30, 0, 1, 9, 10}) {
    TickSchedule schedule(kStart, milliseconds(period));
    EXPECT_EQ(schedule.Deadline(), kStart + milliseconds(10)) << period;
    schedule.Advance(schedule.Deadline());
    EXPECT_EQ(schedule.Deadline(), kStart + milliseconds(20)) << period;
  }
}

}  // namespace
}  // namespace mirabo
