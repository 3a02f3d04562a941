/*
 * Checks the window size worked out from the primary monitor's, a table row at a time.
 */
#include "app/viewer_size.h"

#include <gtest/gtest.h>

namespace mirabo {
namespace {

TEST(ViewerSizeTest, TwoThirdsOfThePrimaryMonitorAndNeverEmpty) {
  struct Case {
    ScreenSize primary, expected;
  };
  // 1600 * 2 / 3 is 1066.67 and gives 1066; 1 * 2 / 3 would give 0, so 1 is the least.
  const Case cases[] = {
      {{1920, 1080}, {1280, 720}},
      {{3840, 2160}, {2560, 1440}},
      {{1600, 1000}, {1066, 666}},  // rounded down: never over two thirds
      {{1, 1}, {1, 1}},
      {{0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    const ScreenSize size = ViewerSizeFor(c.primary);
    EXPECT_EQ(size.width, c.expected.width) << c.primary.width;
    EXPECT_EQ(size.height, c.expected.height) << c.primary.height;
  }
}

}  // namespace
}  // namespace mirabo
