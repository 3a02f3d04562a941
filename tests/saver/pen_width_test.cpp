#include "saver/pen_width.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace mirabo {
namespace {

TEST(PenWidthTest, IsOneMoreThanThePenSizeWithoutOverflow) {
  EXPECT_EQ(PenWidthOf(0), 1);
  EXPECT_EQ(PenWidthOf(2), 3);
  EXPECT_EQ(PenWidthOf(-5), -4);
  EXPECT_EQ(PenWidthOf(INT_MAX - 1), INT_MAX);
  EXPECT_EQ(PenWidthOf(INT_MAX), INT_MAX);
}

struct VisibleCase {
  const char* label;
  int width;
  int x0, y0, x1, y1;
  int expected;
};

// A 1024 x 768 window: its diagonal is 1280.
TEST(PenWidthTest, APenWiderThanTheWindowShowsIsNarrowedToWhatCoversIt) {
  const VisibleCase cases[] = {
      {"an ordinary pen", 3, 10, 10, 20, 20, 3},
      {"twice the diagonal is left alone", 2560, 0, 0, 5, 5, 2560},
      // From the centre the farthest corner is 640 away.
      {"from the centre", INT_MAX, 512, 384, 512, 384, 2 * 640 + 4},
      // From the top left corner the farthest is the bottom right: 1280.
      {"from a corner", 100000, 0, 0, 0, 0, 2 * 1280 + 4},
      {"along the top edge", INT_MAX, 0, 0, 1024, 0, 2 * 768 + 4},
      // A line far outside: the window's corners are 10,000 and more away.
      {"far to the left", INT_MAX, -10000, 0, -10000, 768,
       2 * static_cast<int>(std::ceil(std::hypot(11024.0, 0.0))) + 4},
      {"far, but the pen narrower than the cover", 20000, -10000, 384, -10000, 384, 20000},
  };
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(VisiblePenWidth(c.width, c.x0, c.y0, c.x1, c.y1, 1024, 768), c.expected);
  }
  EXPECT_EQ(VisiblePenWidth(INT_MAX, 0, 0, 1, 1, 0, 0), INT_MAX) << "a window without pixels";
  EXPECT_EQ(VisiblePenWidth(INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1024, 768), 2 * 725 + 4)
      << "a line through the window on y = x: the corner (1024, 0) is 724.1 away";
}

}  // namespace
}  // namespace mirabo
