// The scheduler on a manual clock, with windows of a small fake backend that
// log what reaches them.
#include "scheduler/window_scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/recording_surface.h"
#include "scheduler/scheduler_clock.h"

namespace mirabo {
namespace {

using std::chrono::milliseconds;

class DiscardingSink : public TraceSink {
 public:
  void Record(const TraceEvent& /*event*/) override {}
};

// A backend as small as can be: its natives forward to the scheduler, and a
// posted close destroys the native at once.
class SchedulerTest : public testing::Test, private SchedulerHost {
 protected:
  class LogWindow : public Window {
   public:
    LogWindow(SchedulerTest& test, std::string name) : m_test(test), m_name(std::move(name)) {}
    void OnTimer(int id) override {
      m_test.Log(m_name + " timer " + std::to_string(id));
      if (onTimer) onTimer(id);
    }
    bool OnEraseBkgnd(DeviceContext& /*dc*/) override {
      m_test.Log(m_name + " erase");
      if (onErase) onErase();
      return true;
    }
    void OnDestroy() override {
      m_test.Log(m_name + " destroyed");
      if (onDestroy) onDestroy();
    }

    std::function<void(int id)> onTimer;
    std::function<void()> onErase;
    std::function<void()> onDestroy;

   private:
    SchedulerTest& m_test;
    std::string m_name;
  };

  class FakeNative : public NativeWindow {
   public:
    FakeNative(SchedulerTest& test, std::string name) : name(std::move(name)), m_test(test) {}
    std::unique_ptr<DeviceContext> GetClientDC() override { return m_test.m_surface.OpenDC(); }
    Rect GetClientRect() override { return Rect{0, 0, 100, 100}; }
    Rect GetMonitorRect() override { return Rect{0, 0, 100, 100}; }
    void InvalidateAndErase() override { m_test.m_scheduler.InvalidateAndErase(*this); }
    bool SetTimer(int id, int periodMs) override {
      m_test.m_scheduler.SetTimer(*this, id, periodMs);
      return true;
    }
    void KillTimer(int id) override { m_test.m_scheduler.KillTimer(*this, id); }
    void PostClose() override { m_test.m_scheduler.PostClose(*this); }

    const std::string name;

   private:
    SchedulerTest& m_test;
  };

  void TearDown() override {
    while (!m_natives.empty()) Destroy(m_natives.begin()->first);
  }

  // The window objects stay until the test ends; their natives go when
  // destroyed, so a use after that is the sanitizers' to find.
  LogWindow& Make(const std::string& name) {
    auto& window = m_windows[name];
    window = std::make_unique<LogWindow>(*this, name);
    auto& native = m_natives[name];
    native = std::make_unique<FakeNative>(*this, name);
    window->AttachNative(native.get());
    m_scheduler.AddWindow(*native, *window);
    return *window;
  }
  NativeWindow& Native(const std::string& name) { return *m_natives.at(name); }

  void Destroy(const std::string& name) {
    LogWindow& window = *m_windows.at(name);
    CallHandler(window, &Window::OnDestroy);
    m_scheduler.RemoveWindow(*m_natives.at(name));
    m_natives.erase(name);
    window.AttachNative(nullptr);
  }

  void Log(const std::string& line) { m_log.push_back(std::to_string(Now().count()) + " " + line); }
  milliseconds Now() const { return std::chrono::duration_cast<milliseconds>(m_clock.Now().time_since_epoch()); }

  // Wakes up `count` times, each at the next deadline, as a loop would.
  void WakeUps(int count) {
    for (int i = 0; i < count; ++i) {
      const auto deadline = m_scheduler.NextDeadline();
      ASSERT_TRUE(deadline.has_value());
      m_clock.AdvanceTo(*deadline);
      m_scheduler.DeliverPending();
    }
  }

  std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

  ManualClock m_clock;
  WindowScheduler m_scheduler{m_clock, *this};

 private:
  void CarryOutClose(NativeWindow& native) override { Destroy(static_cast<FakeNative&>(native).name); }

  DiscardingSink m_sink;
  RecordingSurface m_surface{m_sink};
  std::map<std::string, std::unique_ptr<LogWindow>> m_windows;
  std::map<std::string, std::unique_ptr<FakeNative>> m_natives;
  std::vector<std::string> m_log;
};

TEST_F(SchedulerTest, ClosesComeBeforeErasesAndErasesBeforeTimers) {
  for (const char* name : {"a", "b", "c"}) {
    Make(name);
    Native(name).SetTimer(1, 30);
  }
  Native("c").PostClose();
  Native("b").InvalidateAndErase();
  Native("a").InvalidateAndErase();
  EXPECT_EQ(m_scheduler.TimeUntilWork(), std::chrono::nanoseconds::zero()) << "a close and erases wait";
  m_clock.AdvanceTo(SchedulerClock::TimePoint(milliseconds(30)));
  m_scheduler.DeliverPending();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"30 c destroyed", "30 a erase", "30 b erase", "30 a timer 1",
                                                 "30 b timer 1"}));
  EXPECT_EQ(m_scheduler.TimeUntilWork(), milliseconds(30));
}

TEST_F(SchedulerTest, EachTimerTicksAtItsOwnPeriodWithItsOwnId) {
  LogWindow& window = Make("a");
  Native("a").SetTimer(1, 30);
  Native("a").SetTimer(7, 90);
  WakeUps(6);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"30 a timer 1", "60 a timer 1", "90 a timer 1", "90 a timer 7",
                                                 "120 a timer 1", "150 a timer 1", "180 a timer 1", "180 a timer 7"}));
  // Killing one id leaves the other running.
  window.onTimer = [&](int id) {
    if (id == 1) Native("a").KillTimer(1);
  };
  WakeUps(3);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"210 a timer 1", "270 a timer 7", "360 a timer 7"}));
}

TEST_F(SchedulerTest, TimersOfOnePeriodShareTheirPhase) {
  Make("a");
  Native("a").SetTimer(1, 30);
  m_clock.Advance(milliseconds(10));
  Make("b");
  Native("b").SetTimer(1, 30);  // ticks with a's, 20 ms on
  Native("b").SetTimer(2, 50);  // a period of its own starts now
  WakeUps(3);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"30 a timer 1", "30 b timer 1", "60 a timer 1", "60 b timer 1",
                                                 "60 b timer 2", "90 a timer 1", "90 b timer 1"}));
}

// What a handler does to windows and timers counts at once, for the rest of
// the same delivery.
TEST_F(SchedulerTest, HandlersMayDestroyMakeAndRetimeWindowsWhileTimersAreDelivered) {
  struct Case {
    const char* label;
    std::function<void()> firstTick;  // run by a's tick, before b's
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"a destroys itself", [this] { Destroy("a"); },
       {"30 a timer 1", "30 a destroyed", "30 b timer 1"}},
      {"a destroys b", [this] { Destroy("b"); },
       {"30 a timer 1", "30 b destroyed"}},
      // Perhaps at b's very address: what was due for b does not reach it.
      {"a destroys b and makes c",
       [this] {
         Destroy("b");
         Make("c");
         Native("c").SetTimer(1, 30);
       },
       {"30 a timer 1", "30 b destroyed"}},
      {"a kills b's timer", [this] { Native("b").KillTimer(1); }, {"30 a timer 1"}},
      {"a sets b's timer anew", [this] { Native("b").SetTimer(1, 30); }, {"30 a timer 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TearDown();
    TakeLog();
    m_clock = ManualClock();
    LogWindow& a = Make("a");
    Make("b");
    Native("a").SetTimer(1, 30);
    Native("b").SetTimer(1, 30);
    a.onTimer = [&](int) { c.firstTick(); };
    WakeUps(1);
    EXPECT_EQ(TakeLog(), c.log);
  }
}

TEST_F(SchedulerTest, HandlersMayDestroyWindowsWhileClosesAndErasesAreDelivered) {
  LogWindow& a = Make("a");
  LogWindow& b = Make("b");
  Make("c");
  Make("d");
  // As a group's windows go together: b's destruction takes c along, whose
  // posted close then finds nothing to do; a's erase takes d, which waited
  // for an erase too.
  b.onDestroy = [&] { Destroy("c"); };
  a.onErase = [&] { Destroy("d"); };
  Native("b").PostClose();
  Native("c").PostClose();
  Native("a").InvalidateAndErase();
  Native("d").InvalidateAndErase();
  m_scheduler.DeliverPending();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"0 b destroyed", "0 c destroyed", "0 a erase", "0 d destroyed"}));
  EXPECT_EQ(m_scheduler.TimeUntilWork(), std::nullopt);
}

TEST_F(SchedulerTest, HeldTimersWaitAndKeepTheirPhase) {
  Make("a");
  m_scheduler.HoldTimers(Native("a"), true);
  Native("a").SetTimer(1, 30);
  EXPECT_EQ(m_scheduler.NextDeadline(), std::nullopt);
  EXPECT_EQ(m_scheduler.TimeUntilWork(), std::nullopt);
  m_clock.Advance(milliseconds(100));
  m_scheduler.DeliverPending();
  EXPECT_TRUE(TakeLog().empty());

  // Released late: one tick at once, then on the 30 ms grid again.
  m_scheduler.HoldTimers(Native("a"), false);
  EXPECT_EQ(m_scheduler.TimeUntilWork(), std::chrono::nanoseconds::zero());
  m_scheduler.DeliverPending();
  WakeUps(1);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"100 a timer 1", "120 a timer 1"}));
}

}  // namespace
}  // namespace mirabo
