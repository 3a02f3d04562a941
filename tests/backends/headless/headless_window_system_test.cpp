// The headless window system's clock and timers (each tick is the next
// wake-up of the timers, each timer with its own id and period), and the
// input it hands a window.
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

std::string KeyNumber(NavigationKey key) { return std::to_string(static_cast<int>(key)); }

// Notes each input handler called, in order; q closes, f goes full screen and back.
class InputWindow : public Window {
 public:
  void OnSize(int width, int height) override { calls.push_back("size " + Pair(width, height)); }
  void OnKeyDown() override { calls.push_back("key"); }
  void OnChar(uint32_t character) override {
    calls.push_back("char " + std::string(1, static_cast<char>(character)));
    if (character == 'q') GetNativeWindow()->PostClose();
    if (character == 'f') GetNativeWindow()->SetFullScreen(m_fullScreen = !m_fullScreen);
  }
  void OnNavigationKey(NavigationKey key) override { calls.push_back("navigation " + KeyNumber(key)); }
  void OnLeftButtonDown(int x, int y) override { calls.push_back("left down " + Pair(x, y)); }
  void OnButtonDown() override { calls.push_back("button"); }
  void OnMouseMove(int x, int y) override { calls.push_back("move " + Pair(x, y)); }
  void OnLeftButtonUp(int x, int y) override { calls.push_back("left up " + Pair(x, y)); }

  std::vector<std::string> calls;

 private:
  static std::string Pair(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
  bool m_fullScreen = false;
};

TEST(HeadlessWindowSystemTest, InputComesAsThePlatformGivesIt) {
  test::HeadlessPlatform platform;
  InputWindow window;
  ASSERT_TRUE(platform.windows.CreateNativeWindow(window, kWindowTopLevel, Rect{0, 0, 300, 200}, 0));
  HeadlessWindowSystem& windows = platform.windows;
  windows.TypeCharacter(0, 'a');
  windows.PressNavigationKey(0, NavigationKey::kEnd);
  windows.PressLeftButton(0, 3, 4);
  windows.MovePointer(0, -5, 400);
  windows.ReleaseLeftButton(0, 6, 7);
  windows.TypeCharacter(0, 'f');
  EXPECT_TRUE(windows.FullScreen(0));
  EXPECT_EQ(windows.WindowRect(0), (Rect{0, 0, 1024, 768}));
  windows.TypeCharacter(0, 'f');
  EXPECT_FALSE(windows.FullScreen(0));
  EXPECT_EQ(windows.WindowRect(0), (Rect{0, 0, 300, 200}));
  EXPECT_EQ(window.calls, (std::vector<std::string>{"size 300 200", "key", "char a", "key",
                                                    "navigation " + KeyNumber(NavigationKey::kEnd),
                                                    "left down 3 4", "button", "move -5 400", "left up 6 7", "key",
                                                    "char f", "size 1024 768", "key", "char f", "size 300 200"}));
  // A close asked for by the input is carried out before the call returns.
  windows.TypeCharacter(0, 'q');
  EXPECT_FALSE(windows.HasWindow());
}

}  // namespace
}  // namespace mirabo
