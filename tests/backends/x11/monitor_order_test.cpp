/*
 * Feeds monitor rectangles in a listed order to OrderMonitors and compares the whole result, so
 * both the order and the number of entries count.
 */
#include "backends/x11/monitor_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirabo {
namespace {

const Rect kLeft{0, 0, 1920, 1080};
const Rect kMiddle{1920, 0, 3200, 720};
const Rect kRight{3200, 0, 4480, 1024};

TEST(MonitorOrderTest, ThePrimaryComesFirstAndTheOthersKeepTheServersOrder) {
  struct Case {
    const char* name;
    std::vector<ListedMonitor> listed;
    std::vector<Rect> ordered;
  };
  // An entry without the flag is not primary. "the last" lists kRight before kLeft, so sorting by
  // position would fail it.
  const Case cases[] = {
      {"no primary", {{kLeft}, {kMiddle}, {kRight}}, {kLeft, kMiddle, kRight}},
      {"the first", {{kLeft, true}, {kMiddle}, {kRight}}, {kLeft, kMiddle, kRight}},
      {"the second", {{kLeft}, {kMiddle, true}, {kRight}}, {kMiddle, kLeft, kRight}},
      {"the last", {{kRight}, {kLeft}, {kMiddle, true}}, {kMiddle, kRight, kLeft}},
      {"one alone", {{kMiddle, true}}, {kMiddle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OrderMonitors(c.listed), c.ordered);
  }
}

// Equal rectangles fold into one at the place of the first: four entries here give two.
TEST(MonitorOrderTest, AMirrorIsCoveredOnce) {
  EXPECT_EQ(OrderMonitors({{kLeft}, {kMiddle}, {kLeft}, {kMiddle}}), (std::vector<Rect>{kLeft, kMiddle}));
  // A primary mirroring one listed before it still comes first.
  EXPECT_EQ(OrderMonitors({{kLeft}, {kMiddle}, {kMiddle, true}}), (std::vector<Rect>{kMiddle, kLeft}));
}

}  // namespace
}  // namespace mirabo
