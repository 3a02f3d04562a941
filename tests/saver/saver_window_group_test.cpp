#include "saver/saver_window_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "headless_platform_fixture.h"
#include "saver/saver_wnd.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

// Two 1920 x 1080 monitors side by side, a full-screen saver on each, in
// one group; the windows delete themselves once destroyed.
class SaverWindowGroupTest : public testing::Test {
 protected:
  void SetUp() override {
    m_platform.screen = FixedScreen(std::vector<ScreenSize>{{1920, 1080}, {1920, 1080}});
    m_platform.profile = IniProfile::FromText("[Display File List]\nFile01=a.vxf\n");
    m_platform.files.Add("a.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
    const auto group = std::make_shared<SaverWindowGroup>();
    for (const Rect& monitor : m_platform.screen.GetMonitors()) {
      m_windows.push_back(new CSaverWnd(m_platform.Services(), group));
      ASSERT_TRUE(m_windows.back()->CreateFullScreen(monitor));
    }
  }
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  // How many windows are left after the next tick.
  int WindowsAfterNextTick() {
    m_platform.windows.RunTicks(1);
    return m_platform.windows.WindowCount();
  }

  test::HeadlessPlatform m_platform;
  std::vector<CSaverWnd*> m_windows;
};

TEST_F(SaverWindowGroupTest, EachWindowIsTheFullScreenSaverOfItsOwnMonitor) {
  for (CSaverWnd* window : m_windows) {
    const CStitchWnd::PictureLayout layout = window->Layout();
    EXPECT_FALSE(layout.preview);
    EXPECT_EQ(layout.scale, 1.0);
    EXPECT_EQ(layout.screen.width, 1920);
    EXPECT_EQ(layout.screen.height, 1080);
    EXPECT_EQ(layout.captionRange, 1620);
  }
}

TEST_F(SaverWindowGroupTest, InputOnEitherWindowEndsBoth) {
  const std::vector<std::pair<const char*, std::function<void(CSaverWnd&)>>> inputs = {
      {"key", [](CSaverWnd& w) { w.OnKeyDown(); }},
      {"button", [](CSaverWnd& w) { w.OnButtonDown(); }},
      {"activation to another program", [](CSaverWnd& w) { w.OnActivate(false, nullptr); }},
      {"application deactivated", [](CSaverWnd& w) { w.OnActivateApp(false); }},
      {"monitors changed", [](CSaverWnd& w) { w.OnDisplayChange(); }},
  };
  for (const auto& [label, send] : inputs) {
    for (int receiver : {0, 1}) {
      SCOPED_TRACE(testing::Message() << label << " on window " << receiver + 1);
      TearDown();
      m_windows.clear();
      SetUp();
      send(*m_windows[receiver]);
      EXPECT_EQ(WindowsAfterNextTick(), 0);
    }
  }
}

TEST_F(SaverWindowGroupTest, ActivationPassingBetweenTheMonitorsKeepsBoth) {
  m_windows[0]->OnActivate(false, m_windows[1]);
  m_windows[1]->OnActivate(true, m_windows[0]);
  m_windows[1]->OnActivate(false, m_windows[0]);
  EXPECT_EQ(WindowsAfterNextTick(), 2);
}

TEST_F(SaverWindowGroupTest, PointerMovesAreMeasuredOnTheDesktopFromTheFirstSeen) {
  // Resting by the seam on the first monitor, then a pixel across it: two
  // pixels on the desktop, whichever window reports it.
  m_windows[0]->OnMouseMove(1919, 500);
  m_windows[1]->OnMouseMove(1, 500);
  EXPECT_EQ(WindowsAfterNextTick(), 2);
  // Carried onto the second monitor: far from where it rested.
  m_windows[1]->OnMouseMove(200, 500);
  EXPECT_EQ(WindowsAfterNextTick(), 0);
}

TEST_F(SaverWindowGroupTest, WindowsSideBySideKeepTheirOwnCycle) {
  // A one-stitch-segment design completes in its first tick: every window
  // then holds 100 ticks and pauses 42 on its own counters, so each starts
  // its second design on tick 144, as a window alone would.
  std::vector<int> startTicks;
  m_platform.windows.RunTicks(150, [&](int tick) {
    for (const TraceEvent& event : m_platform.trace.events) {
      if (event.kind == TraceEvent::Kind::kCaption) startTicks.push_back(tick);
    }
    m_platform.trace.events.clear();
  });
  EXPECT_EQ(startTicks, (std::vector<int>{1, 1, 144, 144}));
}

}  // namespace
}  // namespace mirabo
