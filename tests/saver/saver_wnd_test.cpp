#include "saver/saver_wnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "headless_platform_fixture.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

// A full-screen window on the headless platform; a close request takes
// effect on the next tick.
class SaverWndTest : public testing::Test {
 protected:
  void SetUp() override {
    m_platform.profile = IniProfile::FromText("[Display File List]\nFile01=a.vxf\n");
    m_platform.files.Add("a.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
    m_window = new CSaverWnd(m_platform.Services());
    ASSERT_TRUE(m_window->CreateFullScreen());
  }
  void TearDown() override { m_platform.windows.DestroyAllWindows(); }

  bool ClosesOnNextTick() {
    m_platform.windows.RunTicks(1);
    return !m_platform.windows.HasWindow();
  }

  test::HeadlessPlatform m_platform;
  CSaverWnd* m_window = nullptr;  // deletes itself when destroyed
};

TEST_F(SaverWndTest, CoversTheScreenWithoutScaling) {
  EXPECT_FALSE(m_window->Layout().preview);
  EXPECT_EQ(m_window->Layout().scale, 1.0);
  EXPECT_EQ(m_window->FirstMousePosition(), std::nullopt);
}

TEST_F(SaverWndTest, SmallMovesFromTheFirstPositionKeepItOpen) {
  // Every distance is measured from the first position: (3, 1) away is a
  // squared distance of 10 and keeps the window, however often it comes.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{100, 100}, {103, 101}, {97, 99}, {101, 103}}) {
    m_window->OnMouseMove(x, y);
  }
  EXPECT_EQ(m_window->FirstMousePosition(), std::pair(100, 100));
  EXPECT_FALSE(ClosesOnNextTick());
}

TEST_F(SaverWndTest, AMoveBeyondTheThresholdCloses) {
  m_window->OnMouseMove(100, 100);
  m_window->OnMouseMove(103, 102);  // squared distance 13
  EXPECT_TRUE(ClosesOnNextTick());
}

TEST_F(SaverWndTest, SmallStepsAddUpFromTheFirstPosition) {
  m_window->OnMouseMove(0, 0);
  m_window->OnMouseMove(2, 0);
  EXPECT_FALSE(ClosesOnNextTick());
  m_window->OnMouseMove(4, 0);  // 2 from the last, 4 from the first
  EXPECT_TRUE(ClosesOnNextTick());
}

struct InputCase {
  const char* label;
  void (*send)(CSaverWnd&);
  bool closes;
};

TEST(SaverWndInputTest, KeysButtonsTheWheelAndDeactivationClose) {
  const InputCase cases[] = {
      {"key", [](CSaverWnd& w) { w.OnKeyDown(); }, true},
      {"system key (Alt+F4)", [](CSaverWnd& w) { w.OnSysKeyDown(); }, true},
      {"button", [](CSaverWnd& w) { w.OnButtonDown(); }, true},
      {"wheel", [](CSaverWnd& w) { w.OnMouseWheel(); }, true},
      {"deactivated", [](CSaverWnd& w) { w.OnActivate(false, nullptr); }, true},
      {"activated", [](CSaverWnd& w) { w.OnActivate(true, nullptr); }, false},
      {"application deactivated", [](CSaverWnd& w) { w.OnActivateApp(false); }, true},
      {"application activated", [](CSaverWnd& w) { w.OnActivateApp(true); }, false},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.label);
    test::HeadlessPlatform platform;
    auto* window = new CSaverWnd(platform.Services());
    ASSERT_TRUE(window->CreateFullScreen());
    c.send(*window);
    platform.windows.RunTicks(1);
    EXPECT_EQ(!platform.windows.HasWindow(), c.closes);
    platform.windows.DestroyAllWindows();
  }
}

TEST_F(SaverWndTest, SwallowsTheSystemsOwnSaverAndCloseCommands) {
  EXPECT_TRUE(m_window->OnSysCommand(kSysCommandScreenSave));
  EXPECT_TRUE(m_window->OnSysCommand(kSysCommandClose));
  // Compared whole: the low four bits are not masked.
  EXPECT_FALSE(m_window->OnSysCommand(kSysCommandClose | 1));
  EXPECT_FALSE(m_window->OnSysCommand(61488));  // maximise
  EXPECT_FALSE(ClosesOnNextTick());
}

TEST_F(SaverWndTest, HidesThePointerAndKeepsLookingActive) {
  EXPECT_TRUE(m_window->OnSetCursor());
  EXPECT_TRUE(m_window->OnNcActivate(false));   // refuses to look inactive
  EXPECT_FALSE(m_window->OnNcActivate(true));   // default processing
}

}  // namespace
}  // namespace mirabo
