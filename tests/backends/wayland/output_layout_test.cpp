#include "backends/wayland/output_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirabo {
namespace {

TEST(OutputLayoutTest, EachOutputIsItsPixelsAtItsPlaceTimesTheLargestScale) {
  // sway's two test outputs: 1920x1080 at scale 1, then 1280x720 logical at
  // scale 2 beside it.
  const std::vector<OutputMonitor> monitors = LayOutOutputs({{0, 0, 1920, 1080, 1}, {1920, 0, 1280, 720, 2}});
  ASSERT_EQ(monitors.size(), 2u);
  EXPECT_EQ(monitors[0].output, 0u);
  EXPECT_EQ(monitors[0].rect, (Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(monitors[1].output, 1u);
  // Placed at 1920 x 2: at 1920 it would overlap the first one's pixels.
  EXPECT_EQ(monitors[1].rect, (Rect{3840, 0, 6400, 1440}));
  EXPECT_GE(monitors[1].rect.left, monitors[0].rect.right);

  // The scaled one on the left: the other starts past its pixels too.
  const std::vector<OutputMonitor> swapped = LayOutOutputs({{0, 0, 1280, 720, 2}, {1280, 0, 1920, 1080, 1}});
  ASSERT_EQ(swapped.size(), 2u);
  EXPECT_EQ(swapped[0].rect, (Rect{0, 0, 2560, 1440}));
  EXPECT_EQ(swapped[1].rect, (Rect{2560, 0, 4480, 1080}));
}

TEST(OutputLayoutTest, ThePrimaryIsAtTheOriginElseTheFirstByPlace) {
  struct Case {
    const char* name;
    std::vector<OutputGeometry> outputs;
    std::vector<size_t> order;
  };
  const Case cases[] = {
      {"origin listed last", {{1920, 0, 1280, 720, 1}, {0, 0, 1920, 1080, 1}}, {1, 0}},
      {"origin in the middle", {{-1920, 0, 1920, 1080, 1}, {0, 0, 800, 600, 1}, {800, 0, 800, 600, 1}}, {1, 0, 2}},
      {"no origin: the leftmost", {{500, 0, 100, 100, 1}, {100, 300, 100, 100, 1}, {100, 0, 100, 100, 1}}, {2, 1, 0}},
      {"mirrored outputs keep their order", {{0, 0, 800, 600, 1}, {0, 0, 800, 600, 1}}, {0, 1}},
      {"one alone", {{10, 10, 640, 480, 3}}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<size_t> order;
    for (const OutputMonitor& monitor : LayOutOutputs(c.outputs)) order.push_back(monitor.output);
    EXPECT_EQ(order, c.order);
  }
}

TEST(OutputLayoutTest, NoOutputsNoMonitors) { EXPECT_TRUE(LayOutOutputs({}).empty()); }

}  // namespace
}  // namespace mirabo
