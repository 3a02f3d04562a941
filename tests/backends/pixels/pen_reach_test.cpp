// Which lines of a wide pen are settled without a stroke: a line left to
// cairo when it need not be costs as much as its pen is wide.
#include "backends/pixels/pen_reach.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_names.h"

namespace mirabo {
namespace {

struct ReachCase {
  const char* label;
  double x0, y0, x1, y1, width;
  PenReach reach;
  friend void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.label; }
};

class PenReachTest : public testing::TestWithParam<ReachCase> {};

// On a 160 x 120 surface.
TEST_P(PenReachTest, TellsNoneAllOrPart) {
  const ReachCase& c = GetParam();
  EXPECT_EQ(ReachOfPen(c.x0, c.y0, c.x1, c.y1, c.width, SurfaceExtent{160, 120}), c.reach);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PenReachTest,
    testing::Values(
        ReachCase{"AStitchInside", 10.5, 10.5, 20.5, 12.5, 3, PenReach::kPart},
        ReachCase{"CrossingWithoutAnEndInside", -50.5, 60.5, 300.5, 60.5, 3, PenReach::kPart},
        ReachCase{"CrossingACornerOnly", -10.5, 15.5, 15.5, -10.5, 3, PenReach::kPart},
        ReachCase{"PassingACornerOutOfReach", -100.5, 45.5, 45.5, -100.5, 70, PenReach::kNone},
        ReachCase{"PassingACornerWithinReach", -100.5, 45.5, 45.5, -100.5, 80, PenReach::kPart},
        // Narrow pens whose box meets the surface are left to cairo, which clips them cheaply.
        ReachCase{"NarrowPenPassingACorner", -10.5, 5.5, 5.5, -10.5, 3, PenReach::kPart},
        ReachCase{"NarrowPenBesideTheSurface", -3.5, 10.5, -3.5, 50.5, 3, PenReach::kNone},
        ReachCase{"JustOutOfReachLeft", -12.5, 60.5, -12.5, 60.5, 21, PenReach::kNone},
        ReachCase{"EdgeWithinAPixelStaysPart", -11.5, 60.5, -11.5, 60.5, 21, PenReach::kPart},
        ReachCase{"OutOfReachPastACorner", -40.5, -40.5, -40.5, -40.5, 110, PenReach::kNone},
        ReachCase{"CornerWithinReach", -40.5, -40.5, -40.5, -40.5, 114, PenReach::kPart},
        ReachCase{"BillionWideOutOfReach", -1785095000.5, 26405.5, -1785095000.5, 26405.5, 1952804098,
                  PenReach::kNone},
        ReachCase{"BillionWideCovering", -900000000, 60, -900000000, 60, 2000000000, PenReach::kAll},
        ReachCase{"CoversWithAPixelToSpare", 80, 60, 80, 60, 2 * 100 + 4, PenReach::kAll},
        ReachCase{"CornersOnTheEdgeStayPart", 80, 60, 80, 60, 2 * 100, PenReach::kPart}),
    test::LabelName());

}  // namespace
}  // namespace mirabo
