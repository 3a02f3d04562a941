#include "saver/viewer_wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/viewer_start.h"
#include "case_names.h"
#include "headless_platform_fixture.h"
#include "saver/saver_texts.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

// The viewer on the headless platform, whose screen (1024 x 768) is not the
// window's: the window's own size must be what the picture is laid out for.
class ViewerWndTest : public testing::Test {
 protected:
  void SetUp() override {
    // The profile and files are filled before the window is constructed, so that it finds both
    // designs in its list.
    m_platform.profile = IniProfile::FromText("[Display File List]\nFile01=dir/a.vxf\nFile02=b.vxf\n");
    for (const char* path : {"dir/a.vxf", "b.vxf"}) {
      m_platform.files.Add(path, test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
    }
    m_window = new CViewerWnd(m_platform.Services());
    // A failed assertion here skips the test body, so the tests may use m_window without checking
    // it.
    ASSERT_TRUE(m_window->CreateViewer(800, 600));
  }
  // This also frees the window made with new in SetUp, which deletes itself on destruction; an
  // extra delete would free it twice.
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // The logo corners the trace shows from event `from` on.
  std::set<std::pair<int, int>> LogosSince(size_t from) const {
    // A set merges repeated drawings at one corner, so a size of 1 means one place, not one
    // drawing.
    std::set<std::pair<int, int>> logos;
    for (size_t i = from; i < m_platform.trace.events.size(); ++i) {
      const TraceEvent& event = m_platform.trace.events[i];
      if (event.kind == TraceEvent::Kind::kLogo) logos.insert({event.values[0], event.values[1]});
    }
    return logos;
  }

  test::HeadlessPlatform m_platform;
  CViewerWnd* m_window = nullptr;  // deletes itself when destroyed
};

// The four corners of PlaceLogo for a screen of that size.
std::set<std::pair<int, int>> LogoCorners(int width, int height) {
  // For 800 x 600 the right corners start at x = 620 and the lower ones at y = 486.
  return {{10, 10}, {width - 180, 10}, {width - 180, height - 114}, {10, height - 114}};
}

TEST(ViewerTitleTest, NamesTheDesignByItsFileName) {
  EXPECT_EQ(ViewerTitle(""), "MiraboKun");
  EXPECT_EQ(ViewerTitle("rosette.vxf"), "MiraboKun \u2014 rosette.vxf");
  EXPECT_EQ(ViewerTitle("/home/u/Designs/Blume grün.vxf"), "MiraboKun \u2014 Blume grün.vxf");
  // A backslash separates folders just as a slash does, and the extension keeps its case.
  EXPECT_EQ(ViewerTitle("C:\\Designs\\b.VXF"), "MiraboKun \u2014 b.VXF");
}

TEST_F(ViewerWndTest, TheWindowIsTheScreenWhateverTheMonitor) {
  const CStitchWnd::PictureLayout layout = m_window->Layout();
  EXPECT_FALSE(layout.preview);
  EXPECT_EQ(layout.scale, 1.0);
  EXPECT_EQ(layout.screen.width, 800);
  EXPECT_EQ(layout.screen.height, 600);
  m_platform.windows.RunTicks(8);
  const std::set<std::pair<int, int>> corners = LogoCorners(800, 600);
  const std::set<std::pair<int, int>> logos = LogosSince(0);
  ASSERT_EQ(logos.size(), 1u);
  EXPECT_TRUE(corners.count(*logos.begin()));
  const std::vector<TraceEvent> captions = m_platform.trace.OfKind(TraceEvent::Kind::kCaption);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.front().values[1], 600 - 30);
}

TEST_F(ViewerWndTest, TheTitleFollowsTheDesignBeingDrawn) {
  EXPECT_EQ(m_platform.windows.Title(0), "MiraboKun");
  std::set<std::string> titles;
  // Each design: a tick or two of stitches, 100 held, 42 of pause.
  m_platform.windows.RunTicks(400, [&](int) {
    EXPECT_EQ(m_platform.windows.Title(0), ViewerTitle(m_window->DesignPath()));
    titles.insert(m_platform.windows.Title(0));
  });
  EXPECT_EQ(titles, (std::set<std::string>{"MiraboKun \u2014 a.vxf", "MiraboKun \u2014 b.vxf"}));
}

TEST_F(ViewerWndTest, AResizeLaysThePictureOutForTheNewSize) {
  m_platform.windows.RunTicks(3);
  const size_t before = m_platform.trace.events.size();
  m_platform.windows.ResizeWindow(0, 1000, 500);
  const CStitchWnd::PictureLayout layout = m_window->Layout();
  EXPECT_EQ(layout.screen.width, 1000);
  EXPECT_EQ(layout.screen.height, 500);
  EXPECT_EQ(layout.captionRange, 1000 - kCaptionRoom);
  EXPECT_FALSE(layout.preview);
  // Cleared at once, and the next tick starts a design anew: the held one
  // would otherwise stay where the old size put it.
  ASSERT_GT(m_platform.trace.events.size(), before);
  EXPECT_EQ(m_platform.trace.events[before].kind, TraceEvent::Kind::kClear);
  m_platform.windows.RunTicks(1);
  const std::set<std::pair<int, int>> logos = LogosSince(before);
  ASSERT_EQ(logos.size(), 1u);
  EXPECT_TRUE(LogoCorners(1000, 500).count(*logos.begin()));
}

TEST_F(ViewerWndTest, ARepaintStartsTheDesignAgainWithItsLogo) {
  m_platform.windows.RunTicks(10);
  ASSERT_NE(m_window->Progress().holdCount, 0) << "the design is held";
  const size_t before = m_platform.trace.events.size();
  // As when the window manager shows the window after its first ticks.
  m_window->GetNativeWindow()->InvalidateAndErase();
  m_platform.windows.RunTicks(1);
  EXPECT_EQ(LogosSince(before).size(), 1u);
  EXPECT_FALSE(m_platform.trace.OfKind(TraceEvent::Kind::kLine).empty());
}

// Three designs of eight stitch points, three a tick, each held two ticks
// and followed by the 42 ticks of the pause.
class ViewerRepaintTest : public testing::Test {
 protected:
  void SetUp() override {
    m_platform.profile = IniProfile::FromText(
        "[Config]\nHoldTime=2\n[Display File List]\nFile01=a.vxf\nFile02=b.vxf\nFile03=c.vxf\n");
    for (const char* path : {"a.vxf", "b.vxf", "c.vxf"}) {
      m_platform.files.Add(path, test::VxfFile({0, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 10, 0, 0x80, 0x10}));
    }
    m_platform.random.Seed(5);
    m_window = new CViewerWnd(m_platform.Services());
    ASSERT_TRUE(m_window->CreateViewer(800, 600));
  }
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // Runs ticks until `reached` holds after one; false if it never does.
  bool RunUntil(bool (*reached)(const CStitchWnd::CycleProgress&)) {
    for (int tick = 0; tick < 1000; ++tick) {
      m_platform.windows.RunTicks(1);
      if (reached(m_window->Progress())) return true;
    }
    return false;
  }

  test::HeadlessPlatform m_platform;
  CViewerWnd* m_window = nullptr;  // deletes itself when destroyed
};

enum class NextDesign { kTheSame, kAnother, kEither };

struct RepaintCase {
  const char* label;
  bool (*reached)(const CStitchWnd::CycleProgress&);  // when the repaint comes
  int32_t playPosAfterNextStart;
  NextDesign next;

  friend void PrintTo(const RepaintCase& c, std::ostream* out) { *out << c.label; }
};

class ViewerRepaintCaseTest : public ViewerRepaintTest, public testing::WithParamInterface<RepaintCase> {};

// A repaint while a design is drawn, held or in its pause starts that design
// again on the next tick, at its own play position; at a round's first
// position the start shuffles anew (and may show another). A repaint between
// two designs starts nothing again.
TEST_P(ViewerRepaintCaseTest, TheNextTickStartsTheDesignThatWasUnderWay) {
  const RepaintCase& c = GetParam();
  ASSERT_TRUE(RunUntil(c.reached));
  const std::string before = m_window->DesignPath();
  const CStitchWnd::CycleProgress reached = m_window->Progress();

  m_window->GetNativeWindow()->InvalidateAndErase();
  m_platform.windows.PaintIfInvalid();
  const CStitchWnd::CycleProgress repainted = m_window->Progress();
  EXPECT_EQ(repainted.nextPoint, 0);
  EXPECT_EQ(repainted.colorIndex, 0);
  EXPECT_EQ(repainted.holdCount, 0);
  EXPECT_EQ(repainted.pauseLevel, 0);

  const size_t captions = m_platform.trace.OfKind(TraceEvent::Kind::kCaption).size();
  m_platform.windows.RunTicks(1);
  EXPECT_EQ(m_platform.trace.OfKind(TraceEvent::Kind::kCaption).size(), captions + 1) << "a design starts";
  EXPECT_EQ(m_window->Progress().playPos, c.playPosAfterNextStart) << "repainted at " << reached.playPos;
  if (c.next == NextDesign::kTheSame) {
    EXPECT_EQ(m_window->DesignPath(), before);
  } else if (c.next == NextDesign::kAnother) {
    EXPECT_NE(m_window->DesignPath(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ViewerRepaintCaseTest,
    testing::Values(
        RepaintCase{"Drawing", [](const CStitchWnd::CycleProgress& p) { return p.playPos == 1 && p.nextPoint != 0; },
                    1, NextDesign::kTheSame},
        RepaintCase{"Held", [](const CStitchWnd::CycleProgress& p) { return p.playPos == 1 && p.holdCount != 0; }, 1,
                    NextDesign::kTheSame},
        RepaintCase{"Pausing", [](const CStitchWnd::CycleProgress& p) { return p.playPos == 1 && p.pauseLevel != 0; },
                    1, NextDesign::kTheSame},
        RepaintCase{"PausingAtTheRoundsEnd",
                    [](const CStitchWnd::CycleProgress& p) { return p.playPos == 2 && p.pauseLevel != 0; }, 2,
                    NextDesign::kTheSame},
        RepaintCase{"HeldAtTheRoundsStart",
                    [](const CStitchWnd::CycleProgress& p) { return p.playPos == 0 && p.holdCount != 0; }, 0,
                    NextDesign::kEither},
        RepaintCase{"BetweenDesigns",
                    [](const CStitchWnd::CycleProgress& p) {
                      return p.playPos == 1 && p.nextPoint == 0 && p.holdCount == 0 && p.pauseLevel == 0;
                    },
                    2, NextDesign::kAnother}),
    test::LabelName());

TEST_F(ViewerWndTest, OnlyQEscapeAndTheCloseButtonEndIt) {
  const std::vector<std::pair<const char*, std::function<void(CViewerWnd&)>>> keeping = {
      {"key", [](CViewerWnd& w) { w.OnKeyDown(); }},
      {"letter", [](CViewerWnd& w) { w.OnChar('a'); }},
      {"space", [](CViewerWnd& w) { w.OnChar(' '); }},
      {"alt key", [](CViewerWnd& w) { w.OnSysKeyDown(); }},
      {"button", [](CViewerWnd& w) { w.OnButtonDown(); }},
      {"move", [](CViewerWnd& w) { w.OnMouseMove(5, 5), w.OnMouseMove(500, 400); }},
      {"focus lost", [](CViewerWnd& w) { w.OnActivate(false, nullptr), w.OnActivateApp(false); }},
  };
  // The inputs go to the same window one after another, so it also has to stay open under their
  // combined effect. The label tells which input asked for the close.
  for (const auto& [name, input] : keeping) {
    input(*m_window);
    EXPECT_FALSE(m_platform.windows.CloseRequested(0)) << name;
  }
  // The window system closes the window unless the close command is swallowed.
  EXPECT_FALSE(m_window->OnSysCommand(kSysCommandClose));
  EXPECT_TRUE(m_window->OnSetCursor()) << "the pointer is left as it is";

  for (const uint32_t closing : {uint32_t{'q'}, uint32_t{'Q'}, uint32_t{27}}) {
    // A closing key uses up its window, so each key gets a platform and window of its own. 27 is
    // the Escape character.
    test::HeadlessPlatform platform;
    platform.profile = IniProfile::FromText("[Display File List]\nFile01=a.vxf\n");
    platform.files.Add("a.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
    auto* window = new CViewerWnd(platform.Services());
    ASSERT_TRUE(window->CreateViewer(640, 480));
    window->OnChar(closing);
    EXPECT_TRUE(platform.windows.CloseRequested(0)) << closing;
    // The key just requests the close; the window is gone after the next tick.
    platform.windows.RunTicks(1);
    EXPECT_FALSE(platform.windows.HasWindow()) << closing;
  }
}

TEST(ViewerStartTest, OpensNothingWhenNoDesignCanBeShown) {
  test::HeadlessPlatform platform;
  platform.profile = IniProfile::FromText("[Display File List]\nFile01=broken.vxf\nFile02=gone.vxf\n");
  // Three bytes are too few for a header, so this file opens but cannot be read, while gone.vxf
  // does not exist at all.
  platform.files.Add("broken.vxf", {'n', 'o', 't'});
  EXPECT_FALSE(StartViewer(platform.Services(), 640, 480));
  EXPECT_FALSE(platform.windows.HasWindow());
  const std::vector<TraceEvent> boxes = platform.trace.OfKind(TraceEvent::Kind::kError);
  // Both failures are gathered in one box, with a "name: reason" entry for each file.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("broken.vxf: "), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("gone.vxf: "), std::string::npos) << boxes[0].text;

  // One readable design is enough.
  platform.files.Add("gone.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
  // broken.vxf is still in the list and still unreadable, but it no longer keeps the window from
  // opening.
  EXPECT_TRUE(StartViewer(platform.Services(), 640, 480));
  // No tick has run yet, so no design is loaded and the title names none.
  EXPECT_EQ(platform.windows.Title(0), "MiraboKun");
  platform.windows.DestroyAllWindows();
}

}  // namespace
}  // namespace mirabo
