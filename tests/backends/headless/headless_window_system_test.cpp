// The headless window system's clock and timers: each tick is the next
// wake-up of the timers, each timer with its own id and period.
#include "backends/headless/headless_window_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "headless_platform_fixture.h"
#include "saver/stitch_wnd.h"
#include "vxf_fixture.h"

namespace mirabo {
namespace {

using std::chrono::milliseconds;

// Sets timers 1 every 30 ms and 7 every 90 ms, and notes when each ticks.
class TwoTimerWindow : public Window {
 public:
  explicit TwoTimerWindow(HeadlessWindowSystem& windows) : m_windows(windows) {}
  int OnCreate() override {
    GetNativeWindow()->SetTimer(1, 30);
    GetNativeWindow()->SetTimer(7, 90);
    return 0;
  }
  void OnTimer(int id) override { ticks.emplace_back(m_windows.Now().count(), id); }

  std::vector<std::pair<long, int>> ticks;  // ms, id

 private:
  HeadlessWindowSystem& m_windows;
};

TEST(HeadlessWindowSystemTest, EachTimerTicksAtItsOwnPeriodWithItsOwnId) {
  test::HeadlessPlatform platform;
  TwoTimerWindow window(platform.windows);
  ASSERT_TRUE(platform.windows.CreateNativeWindow(window, kWindowPopup, Rect{0, 0, 1024, 768}, 0));
  platform.windows.RunTicks(6);
  EXPECT_EQ(window.ticks, (std::vector<std::pair<long, int>>{
                              {30, 1}, {60, 1}, {90, 1}, {90, 7}, {120, 1}, {150, 1}, {180, 1}, {180, 7}}));
  // One tick event a wake-up, though two timers may tick in it.
  EXPECT_EQ(platform.trace.OfKind(TraceEvent::Kind::kTick).size(), 6u);

  window.ticks.clear();
  window.GetNativeWindow()->KillTimer(7);
  platform.windows.RunTicks(3);
  EXPECT_EQ(window.ticks, (std::vector<std::pair<long, int>>{{210, 1}, {240, 1}, {270, 1}}));
  platform.windows.DestroyAllWindows();
}

TEST(HeadlessWindowSystemTest, TheSaversDrawSpeedSetsThePace) {
  test::HeadlessPlatform platform;
  platform.profile = IniProfile::FromText("[Config]\nDrawSpeed=7\n[Display File List]\nFile01=a.vxf\n");
  platform.files.Add("a.vxf", test::VxfFile({1, 1, 2, 2, 0x80, 0x10}));
  auto* window = new CStitchWnd(true, platform.Services());
  ASSERT_TRUE(window->Create(kWindowPopup | kWindowVisible, Rect{0, 0, 1024, 768}, 0));
  platform.windows.RunTicks(10);
  EXPECT_EQ(platform.windows.Now(), milliseconds(10 * 70));
  platform.windows.DestroyAllWindows();
}

}  // namespace
}  // namespace mirabo
