/*
 * Checks which rectangle counts as the screen for a given area on a desktop of several monitors.
 * One table covers the choices: the monitor sharing most of the area, the nearest one if none is
 * touched, or the bounding box of the monitors when the area covers several of them whole.
 */
#include "platform/screen_metrics.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirabo {
namespace {

struct HoldingCase {
  const char* label;
  Rect area;
  Rect expected;
};

TEST(ScreenOfAreaTest, TheMonitorWithTheLargestShareOrTheNearestOrAllItCovers) {
  // A 1920 x 1080 primary, a 1280 x 1024 monitor to its right and one of
  // 1024 x 768 above the primary's left half.
  const Rect primary{0, 0, 1920, 1080}, right{1920, 0, 3200, 1024}, above{0, -768, 1024, 0};
  const std::vector<Rect> monitors{primary, right, above};
  // Rectangles are left, top, right, bottom. From 1900 to 2500 the seam at 1920 leaves 20 columns
  // on the primary and 580 on the right, so the right one wins; at 100 columns each the primary,
  // first in the list, is kept. The area from -10 to 3300 yields the monitors' own bounds, 0 to
  // 3200, not the area itself.
  const HoldingCase cases[] = {
      {"inside the second", {2000, 100, 2100, 200}, right},
      {"across the seam, mostly right", {1900, 0, 2500, 500}, right},
      {"across the seam, mostly left", {1000, 0, 1960, 500}, primary},
      {"across the seam, half and half", {1820, 0, 2020, 100}, primary},
      {"a monitor exactly", {0, -768, 1024, 0}, above},
      {"the whole desktop: all three", {0, -768, 3200, 1080}, {0, -768, 3200, 1080}},
      {"the two side by side whole, and more", {-10, 0, 3300, 1080}, {0, 0, 3200, 1080}},
      {"one whole and a part of another", {0, 0, 2500, 1080}, primary},
      {"off every monitor, nearest above", {100, -2000, 200, -1000}, above},
      {"off every monitor, nearest right", {5000, 500, 5100, 600}, right},
      {"empty, on the second", {2500, 500, 2500, 500}, right},
  };
  for (const HoldingCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ScreenOfArea(monitors, c.area), c.expected);
  }
}

}  // namespace
}  // namespace mirabo
