#include "backends/wayland/key_repeat.h"

#include <gtest/gtest.h>

#include <chrono>

namespace mirabo {
namespace {

using namespace std::chrono_literals;

const KeyRepeat::TimePoint kStart{};

// 25 a second after 600 ms: the first repeat at the delay, then every 40 ms.
TEST(KeyRepeatTest, FirstAfterTheDelayThenAtTheRate) {
  KeyRepeat repeat;
  repeat.SetRate(25, 600);
  repeat.Press(105, kStart);
  EXPECT_EQ(repeat.Next(), kStart + 600ms);
  EXPECT_FALSE(repeat.TakeDue(kStart + 599ms));
  EXPECT_TRUE(repeat.TakeDue(kStart + 600ms));
  EXPECT_FALSE(repeat.TakeDue(kStart + 600ms));
  EXPECT_EQ(repeat.Next(), kStart + 640ms);
  EXPECT_TRUE(repeat.TakeDue(kStart + 641ms));
  EXPECT_EQ(repeat.Next(), kStart + 680ms);
  // A round a second late gets one repeat, and the rate goes on from there.
  EXPECT_TRUE(repeat.TakeDue(kStart + 1680ms));
  EXPECT_FALSE(repeat.TakeDue(kStart + 1690ms));
  EXPECT_EQ(repeat.Next(), kStart + 1720ms);
}

// Only the key repeating stops it; a new press takes over; rate 0 is none.
TEST(KeyRepeatTest, ReleasePressAndNoRate) {
  KeyRepeat repeat;
  repeat.SetRate(10, 200);
  repeat.Press(105, kStart);
  repeat.Press(106, kStart + 100ms);
  repeat.Release(105);
  EXPECT_EQ(repeat.Next(), kStart + 300ms);
  repeat.Release(106);
  EXPECT_FALSE(repeat.Next());
  EXPECT_FALSE(repeat.TakeDue(kStart + 10s));

  repeat.Press(105, kStart);
  repeat.SetRate(0, 200);
  EXPECT_FALSE(repeat.Next());
  repeat.Press(105, kStart);
  EXPECT_FALSE(repeat.TakeDue(kStart + 10s));
}

}  // namespace
}  // namespace mirabo
