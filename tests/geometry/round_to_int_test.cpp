/*
 * Checks the two conversions from double to int32_t against tables of values and expected results.
 * Each test walks its own table and makes one call per row, so a new edge case is just a new row.
 * Rounding and cutting follow the same rules outside the range: the result stays at the nearer
 * int32_t limit, and NaN gives 0.
 */
#include "geometry/round_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>

namespace mirabo {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
  double value;
  int32_t expected;
};

TEST(RoundToIntTest, RoundsHalvesAwayFromZero) {
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {2.5, 3},
      {-2.5, -3},
      {0.5, 1},
      {-0.5, -1},
      {0.49, 0},
      {-0.3, 0},
      {-0.7, -1},
      {614.4, 614},
      {460.79999999999995, 461},
      // The largest double below 0.5: adding 0.5 and cutting would give 1.
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {2147483646.5, kIntMax},
      {-2147483647.5, kIntMin},
  };
  for (const Case& c : cases) {
    // Seventeen significant digits tell any two doubles apart; with the stream's default of six,
    // 0.49999999999999994 would be reported as 0.5.
    SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.value);
    EXPECT_EQ(RoundToInt(c.value), c.expected);
  }
}

// 2147483647.5 would round to 2147483648, one more than int32_t holds, so it stays at kIntMax;
// -2147483648.5 is held at kIntMin in the same way.
TEST(RoundToIntTest, SaturatesBeyond32Bits) {
  const Case cases[] = {
      {2147483647.0, kIntMax},
      {2147483647.5, kIntMax},
      {2147483648.0, kIntMax},
      {1e18, kIntMax},
      {kInfinity, kIntMax},
      {-2147483648.0, kIntMin},
      {-2147483648.5, kIntMin},
      {-2147483649.0, kIntMin},
      {-1e18, kIntMin},
      {-kInfinity, kIntMin},
      {kNaN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.value);
    EXPECT_EQ(RoundToInt(c.value), c.expected);
  }
}

// 2147483647.9 fits once its fraction is cut, while 2147483648.0 is out of range and gets limited.
// 0.99999999999999989 is the largest double below 1 and must still give 0.
TEST(TruncateToIntTest, CutsTowardZeroAndSaturates) {
  const Case cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {0.99999999999999989, 0},
      {2147483647.9, kIntMax},
      {2147483648.0, kIntMax},
      {1e18, kIntMax},
      {kInfinity, kIntMax},
      {-2147483648.9, kIntMin},
      {-2147483649.0, kIntMin},
      {-1e18, kIntMin},
      {-kInfinity, kIntMin},
      {kNaN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.value);
    EXPECT_EQ(TruncateToInt(c.value), c.expected);
  }
}

}  // namespace
}  // namespace mirabo
