// DrawStitches driven directly on a filled display buffer.
#include <gtest/gtest.h>

#include <climits>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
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
  void SetUp() override {
    m_wnd = std::make_unique<CStitchWnd>(false, m_platform.Services());
    m_wnd->m_bPreview = 0;
    m_wnd->m_dScale = 1.0;
    m_wnd->m_nPenSize = 1;
    m_wnd->m_nDrawStep = 3;
    for (int i = 0; i < 4; ++i) m_wnd->m_crColors[i] = kColors[i];
    m_wnd->m_nColorCount = 4;
  }

  // The list, then stitches behind it that must never be reached.
  void SetPoints(std::initializer_list<Entry> entries) {
    int i = 0;
    for (const Entry& entry : entries) m_wnd->m_pDisplayPoints[i++].SetPoint(entry.x, entry.y, entry.attribute);
    for (int j = 0; j < 4; ++j) m_wnd->m_pDisplayPoints[i++].SetPoint(900 + j, 900, S);
  }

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
  EXPECT_EQ(m_wnd->m_nNextPoint, 0);
}

struct CallsCase {
  int drawStep;
  std::vector<int> results;        // of the calls in turn
  std::vector<size_t> segments;    // drawn by each call
  std::vector<int> nextPoints;     // after each call

  friend void PrintTo(const CallsCase& c, std::ostream* out) { *out << "DrawStep" << c.drawStep; }
};

class StitchRendererStepTest : public StitchRendererTest, public testing::WithParamInterface<CallsCase> {};

TEST_P(StitchRendererStepTest, ThreeStitchesAndTheEnd) {
  SetPoints({{10, 20, S}, {30, 40, S}, {50, 60, S}, kEnd});
  const CallsCase& c = GetParam();
  std::vector<Segment> all;
  for (size_t call = 0; call < c.results.size(); ++call) {
    SCOPED_TRACE("call " + std::to_string(call + 1));
    m_wnd->m_nDrawStep = c.drawStep;
    EXPECT_EQ(Draw(), c.results[call]);
    EXPECT_EQ(m_lastSegments.size(), c.segments[call]);
    EXPECT_EQ(m_wnd->m_nNextPoint, c.nextPoints[call]);
    all.insert(all.end(), m_lastSegments.begin(), m_lastSegments.end());
  }
  EXPECT_EQ(all, (std::vector<Segment>{{10, 20, 30, 40, 2, kColors[0]}, {30, 40, 50, 60, 2, kColors[0]}}));
}

// The end is seen one point ahead of the last stitch: with three or more
// per call the first call completes; with two, a second call finds the end.
INSTANTIATE_TEST_SUITE_P(DrawSteps, StitchRendererStepTest,
                         testing::Values(CallsCase{5, {1}, {2}, {3}}, CallsCase{3, {1}, {2}, {3}},
                                         CallsCase{2, {0, 1}, {2, 0}, {2, 3}},
                                         CallsCase{1, {0, 0, 1}, {1, 1, 0}, {1, 2, 3}}),
                         testing::PrintToStringParamName());

TEST_F(StitchRendererTest, StitchBeforeAJumpDrawsNothingButCounts) {
  SetPoints({{1, 1, S}, {500, 500, J}, {2, 2, S}, {3, 3, S}, kEnd});
  m_wnd->m_nDrawStep = 1;
  EXPECT_EQ(Draw(), 0);
  EXPECT_TRUE(m_lastSegments.empty());
  EXPECT_EQ(m_wnd->m_nNextPoint, 1);

  // The jump costs nothing; the line starts at the stitch after it.
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[0]}}));
  EXPECT_EQ(m_wnd->m_nNextPoint, 3);
}

TEST_F(StitchRendererTest, OtherEscapesArePassedOverLikeJumps) {
  SetPoints({{1, 1, S}, {700, 700, 5}, {2, 2, S}, {3, 3, S}, kEnd});
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[0]}}));
}

TEST_F(StitchRendererTest, TwoColourChangesInARowSkipAColour) {
  SetPoints({{1, 1, S}, {2, 2, S}, {0, 0, C}, {0, 0, C}, {3, 3, S}, {4, 4, S}, kEnd});
  m_wnd->m_nDrawStep = 5;
  EXPECT_EQ(Draw(), 1);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{1, 1, 2, 2, 2, kColors[0]}, {3, 3, 4, 4, 2, kColors[2]}}));
  EXPECT_EQ(m_wnd->m_nColorIndex, 2);
}

TEST_F(StitchRendererTest, ColourChangesDoNotCountTowardsTheStep) {
  SetPoints({{1, 1, S}, {0, 0, C}, {0, 0, C}, {0, 0, C}, {2, 2, S}, {3, 3, S}, kEnd});
  m_wnd->m_nDrawStep = 2;
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[3]}}));
  EXPECT_EQ(m_wnd->m_nNextPoint, 5);
}

TEST_F(StitchRendererTest, MoreColourChangesThanColoursKeepTheLastColour) {
  m_wnd->m_nColorCount = 2;
  SetPoints({{1, 1, S}, {2, 2, S}, {0, 0, C}, {3, 3, S}, {4, 4, S}, {0, 0, C}, {5, 5, S}, {6, 6, S}, kEnd});
  m_wnd->m_nDrawStep = 5;
  Draw();
  EXPECT_EQ(m_lastSegments,
            (std::vector<Segment>{
                {1, 1, 2, 2, 2, kColors[0]}, {3, 3, 4, 4, 2, kColors[1]}, {5, 5, 6, 6, 2, kColors[1]}}));
}

TEST_F(StitchRendererTest, ColourIndexNeverLeavesTheColourList) {
  // A colour change per point through the whole buffer but the last stitches.
  constexpr int kChanges = 200;
  for (int i = 0; i < kChanges; ++i) m_wnd->m_pDisplayPoints[i].SetPoint(0, 0, C);
  m_wnd->m_pDisplayPoints[kChanges].SetPoint(1, 1, S);
  m_wnd->m_pDisplayPoints[kChanges + 1].SetPoint(2, 2, S);
  m_wnd->m_pDisplayPoints[kChanges + 2].SetPoint(0, 0, kAttrEnd);
  m_wnd->m_nColorCount = kMaxColors;
  m_wnd->m_crColors[kMaxColors - 1] = 0x02ABCDEF;

  EXPECT_EQ(Draw(), 1);
  EXPECT_GE(m_wnd->m_nColorIndex, 0);
  EXPECT_LT(m_wnd->m_nColorIndex, kMaxColors);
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
  m_wnd->m_bPreview = c.preview;
  m_wnd->m_nPenSize = c.penSize;
  // A colour change on the way: every pen made in the call has the width.
  SetPoints({{0, 0, S}, {8, 0, S}, {0, 0, C}, {0, 8, S}, {8, 8, S}, kEnd});
  m_wnd->m_nDrawStep = 5;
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
  m_wnd->m_bPreview = 1;
  m_wnd->m_nPenSize = 2;
  m_wnd->m_dScale = 0.25;  // exact, so only the cutting decides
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
  SetPoints({{1, 1, S}, {0, 0, C}, {2, 2, S}, {3, 3, S}, {4, 4, S}, kEnd});
  m_wnd->m_nDrawStep = 1;
  EXPECT_EQ(Draw(), 0);
  EXPECT_TRUE(m_lastSegments.empty());
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{2, 2, 3, 3, 2, kColors[1]}}));
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(m_lastSegments, (std::vector<Segment>{{3, 3, 4, 4, 2, kColors[1]}}));
  EXPECT_EQ(Draw(), 1);
  EXPECT_TRUE(m_lastSegments.empty());
  EXPECT_EQ(m_wnd->m_nNextPoint, 5);
  EXPECT_EQ(m_wnd->m_nColorIndex, 1);  // the cycle resets it, not the renderer
}

}  // namespace
}  // namespace mirabo
