// DrawStitches driven directly on a showing of given points and colours.
#include <gtest/gtest.h>

#include <climits>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "backends/headless/recording_dc.h"
#include "case_names.h"
#include "headless_platform_fixture.h"
#include "point_list_fixture.h"
#include "saver/stitch_wnd.h"

namespace mirabo {
namespace {

using test::Entry;

constexpr uint8_t S = kAttrStitch;
constexpr uint8_t C = kAttrColorChange;
constexpr uint8_t J = kAttrJump;
constexpr Entry kEnd = test::kEndEntry;

// Colours that tell the list's entries apart.
constexpr COLORREF kColors[] = {0x02000011, 0x02000022, 0x02000033, 0x02000044};

// A drawn segment as plain values.
struct Segment {
  int x1, y1, x2, y2, width;
  COLORREF color;

  friend bool operator==(const Segment&, const Segment&) = default;
  friend void PrintTo(const Segment& s, std::ostream* out) {
    *out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ") w" << s.width << " 0x" << std::hex
         << s.color << std::dec;
  }
};

class StitchRendererTest : public testing::Test {
 protected:
  void SetUp() override { UseSettings(""); }

  // A window made with these lines of [Config] (by default 3 stitches a call
  // and a 2-pixel pen) and not created: full screen at scale 1, and no client
  // area to narrow a pen.
  void UseSettings(const std::string& config) {
    m_platform.profile = IniProfile::FromText("[Config]\n" + config);
    m_wnd = std::make_unique<CStitchWnd>(false, m_platform.Services());
  }

  // Sized as a preview a quarter of the screen's width.
  void ShowInAPreview() { m_wnd->OnSize(256, 192); }

  // The list in `colors`, then stitches behind it that must never be reached.
  void SetPoints(std::initializer_list<Entry> entries, std::span<const COLORREF> colors = kColors) {
    std::vector<CStitchPoint> points(entries.size() + 4);
    size_t i = 0;
    for (const Entry& entry : entries) points[i++].SetPoint(entry.x, entry.y, entry.attribute);
    for (int j = 0; j < 4; ++j) points[i++].SetPoint(900 + j, 900, S);
    m_wnd->ShowPlacedPoints(points, colors);
  }

  CStitchWnd::CycleProgress Progress() const { return m_wnd->Progress(); }

  // One call with a context of its own, as a tick would make it.
  int Draw() {
    const size_t before = m_platform.trace.events.size();
    int result = 0;
    {
      RecordingDeviceContext dc(m_platform.trace);
      result = m_wnd->DrawStitches(dc);
    }
    m_lastSegments.clear();
    for (size_t i = before; i < m_platform.trace.events.size(); ++i) {
      const TraceEvent& e = m_platform.trace.events[i];
      if (e.kind != TraceEvent::Kind::kLine) continue;
      m_lastSegments.push_back({e.values[0], e.values[1], e.values[2], e.values[3], e.values[4], e.color});
    }
    return result;
  }

  test::HeadlessPlatform m_platform;
  std::unique_ptr<CStitchWnd> m_wnd;
  std::vector<Segment> m_lastSegments;  // of the last Draw()
};

TEST_F(StitchRendererTest, FirstPointIsTheEnd) {
  SetPoints({kEnd});
  EXPECT_EQ(Draw(), 1);
  EXPECT_TRUE(m_lastSegments.empty());
  EXPECT_EQ(Progress().nextPoint, 0);
}

struct CallsCase {
  int drawStepCode;
  std::vector<int> results;        // of the calls in turn
  std::vector<size_t> segments;    // drawn by each call
  std::vector<int> nextPoints;     // after each call

  friend void PrintTo(const CallsCase& c, std::ostream* out) { *out << "DrawStepCode" << c.drawStepCode; }
};

class StitchRendererStepTest : public StitchRendererTest, public testing::WithParamInterface<CallsCase> {};

TEST_P(StitchRendererStepTest, ThreeStitchesAndTheEnd) {
  const CallsCase& c = GetParam();
  UseSettings("DrawStep=" + std::to_string(c.drawStepCode) + "\n");
  SetPoints({{10, 20, S}, {30, 40, S}, {50, 60, S}, kEnd});
  std::vector<Segment> all;
  for (size_t call = 0; call < c.results.size(); ++call) {
    SCOPED_TRACE("call " + std::to_string(call + 1));
    EXPECT_EQ(Draw(), c.results[call]);
    EXPECT_EQ(m_lastSegments.size(), c.segments[call]);
    EXPECT_EQ(Progress().nextPoint, c.nextPoints[call]);
    all.insert(all.end(), m_lastSegments.begin(), m_lastSegments.end());
  }
  EXPECT_EQ(all, (std::vector<Segment>{{10, 20, 30, 40, 2, kColors[0]}, {30, 40, 50, 60, 2, kColors[0]}}));
}

// The end is seen one point ahead of the last stitch: with three or more
// per call (codes 3 and 2: five and three) the first call completes; with
// two, a second call finds the end.
INSTANTIATE_TEST_SUITE_P(DrawSteps, StitchRendererStepTest,
                         testing::Values(CallsCase{3, {1}, {2}, {3}}, CallsCase{2, {1}, {2}, {3}},
                                         CallsCase{1, {0, 1}, {2, 0}, {2, 3}},
                                         CallsCase{0, {0, 0, 1}, {1, 1, 0}, {1, 2, 3}}),
                         testing::PrintToStringParamName());

TEST_F(StitchRendererTest, StitchBeforeAJumpDrawsNothingButCounts) {
  UseSettings("DrawStep=0\n");  // one stitch a call
  SetPoints({{1, 1, S}, {500, 500, J}, {2, 2, S}, {3, 3, S}, kEnd});
  EXPECT_EQ(Draw(), 0);
  EXPECT_TRUE(m_lastSegments.empty());
  EXPECT_EQ(Progress().nextPoint, 1);

  // The jump costs nothing; the line starts at the stitch after it.
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[0]}}));
  EXPECT_EQ(Progress().nextPoint, 3);
}

TEST_F(StitchRendererTest, OtherEscapesArePassedOverLikeJumps) {
  SetPoints({{1, 1, S}, {700, 700, 5}, {2, 2, S}, {3, 3, S}, kEnd});
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[0]}}));
}

TEST_F(StitchRendererTest, TwoColourChangesInARowSkipAColour) {
  UseSettings("DrawStep=3\n");  // five stitches a call
  SetPoints({{1, 1, S}, {2, 2, S}, {0, 0, C}, {0, 0, C}, {3, 3, S}, {4, 4, S}, kEnd});
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{1, 1, 2, 2, 2, kColors[0]}, {3, 3, 4, 4, 2, kColors[2]}}));
  EXPECT_EQ(Progress().colorIndex, 2);
}

TEST_F(StitchRendererTest, ColourChangesDoNotCountTowardsTheStep) {
  UseSettings("DrawStep=1\n");  // two stitches a call
  SetPoints({{1, 1, S}, {0, 0, C}, {0, 0, C}, {0, 0, C}, {2, 2, S}, {3, 3, S}, kEnd});
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[3]}}));
  EXPECT_EQ(Progress().nextPoint, 5);
}

TEST_F(StitchRendererTest, MoreColourChangesThanColoursKeepTheLastColour) {
  UseSettings("DrawStep=3\n");
  SetPoints({{1, 1, S}, {2, 2, S}, {0, 0, C}, {3, 3, S}, {4, 4, S}, {0, 0, C}, {5, 5, S}, {6, 6, S}, kEnd},
            std::span(kColors, 2));
  Draw();
  EXPECT_EQ(m_lastSegments,
            (std::vector<Segment>{
                {1, 1, 2, 2, 2, kColors[0]}, {3, 3, 4, 4, 2, kColors[1]}, {5, 5, 6, 6, 2, kColors[1]}}));
}

TEST_F(StitchRendererTest, ColourIndexNeverLeavesTheColourList) {
  // A colour change per point through the whole list but the last stitches.
  constexpr int kChanges = 200;
  std::vector<CStitchPoint> points(kChanges + 3);
  for (int i = 0; i < kChanges; ++i) points[i].SetPoint(0, 0, C);
  points[kChanges].SetPoint(1, 1, S);
  points[kChanges + 1].SetPoint(2, 2, S);
  points[kChanges + 2].SetPoint(0, 0, kAttrEnd);
  std::vector<COLORREF> colors(kMaxColors, kColors[0]);
  colors.back() = 0x02ABCDEF;
  m_wnd->ShowPlacedPoints(points, colors);

  EXPECT_EQ(Draw(), 1);
  EXPECT_GE(Progress().colorIndex, 0);
  EXPECT_LT(Progress().colorIndex, kMaxColors);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{1, 1, 2, 2, 2, 0x02ABCDEF}}));
}

struct PenCase {
  int32_t preview;
  int32_t penSize;
  int width;

  friend void PrintTo(const PenCase& c, std::ostream* out) {
    *out << (c.preview != 0 ? "Preview" : "FullScreen") << "PenSize" << test::NumberName(c.penSize);
  }
};

class StitchRendererPenTest : public StitchRendererTest, public testing::WithParamInterface<PenCase> {};

TEST_P(StitchRendererPenTest, WidthIsPenSizePlusOneFullScreenAndOnePixelInThePreview) {
  const PenCase& c = GetParam();
  UseSettings("PenSize=" + std::to_string(c.penSize) + "\nDrawStep=3\n");
  if (c.preview != 0) ShowInAPreview();
  // A colour change on the way: every pen made in the call has the width.
  SetPoints({{0, 0, S}, {8, 0, S}, {0, 0, C}, {0, 8, S}, {8, 8, S}, kEnd});
  EXPECT_EQ(Draw(), 1);
  ASSERT_EQ(m_lastSegments.size(), 2u);
  for (const Segment& segment : m_lastSegments) EXPECT_EQ(segment.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(Pens, StitchRendererPenTest,
                         testing::Values(PenCase{0, 0, 1}, PenCase{0, 1, 2}, PenCase{0, 2, 3}, PenCase{1, 0, 1},
                                         PenCase{1, 2, 1}, PenCase{0, INT_MAX, INT_MAX}, PenCase{0, INT_MIN, INT_MIN + 1},
                                         PenCase{1, INT_MAX, 1}),
                         testing::PrintToStringParamName());

TEST_F(StitchRendererTest, PreviewScalesBothCoordinatesAndCutsTowardZero) {
  UseSettings("PenSize=2\n");
  ShowInAPreview();  // a scale of 0.25, exact, so only the cutting decides
  // 7 * 0.25 = 1.75 -> 1 (not rounded up); -11 * 0.25 = -2.75 -> -2 (not floored to -3).
  SetPoints({{7, -11, S}, {-11, 7, S}, {1023, 767, S}, kEnd});
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(m_lastSegments,
            (std::vector<Segment>{{1, -2, -2, 1, 1, kColors[0]}, {-2, 1, 255, 191, 1, kColors[0]}}));
}

TEST_F(StitchRendererTest, FullScreenDrawsPointsAtTheirOwnCoordinates) {
  SetPoints({{-3, 5, S}, {1023, -767, S}, {2147483647, -2147483647 - 1, S}, kEnd});
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{-3, 5, 1023, -767, 2, kColors[0]},
                                                  {1023, -767, 2147483647, -2147483647 - 1, 2, kColors[0]}}));
}

TEST_F(StitchRendererTest, ProgressCarriesOverBetweenCalls) {
  // Each call makes a new pen in the current colour and goes on where the
  // last one stopped.
  UseSettings("DrawStep=0\n");
  SetPoints({{1, 1, S}, {0, 0, C}, {2, 2, S}, {3, 3, S}, {4, 4, S}, kEnd});
  EXPECT_EQ(Draw(), 0);
  EXPECT_TRUE(m_lastSegments.empty());
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[1]}}));
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{3, 3, 4, 4, 2, kColors[1]}}));
  EXPECT_EQ(Draw(), 1);
  EXPECT_TRUE(m_lastSegments.empty());
  EXPECT_EQ(Progress().nextPoint, 5);
  EXPECT_EQ(Progress().colorIndex, 1);  // the cycle resets it, not the renderer
}

}  // namespace
}  // namespace mirabo
