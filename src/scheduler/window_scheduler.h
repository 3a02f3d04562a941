#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/window.h"
#include "scheduler/scheduler_clock.h"
#include "scheduler/tick_schedule.h"

namespace mirabo {

// What a backend does for its scheduler.
class SchedulerHost {
 public:
  virtual ~SchedulerHost() = default;
  // Carries out a close the window posted: destroys the native window, which
  // leaves the scheduler through RemoveWindow.
  virtual void CarryOutClose(NativeWindow& native) = 0;
  // Runs just before each erase or timer handler of the window.
  virtual void BeforeHandler(NativeWindow& /*native*/) {}
};

// What each native window of a backend has pending, delivered in the order
// Windows gives its messages: after the input, which the backend delivers as
// it arrives, posted closes, then erases, then the timers that are due. Each
// timer ticks by its own id and period and keeps its rate (TickSchedule);
// timers of one period share their phase, so that windows side by side tick
// in one wake-up. Handlers run inside CallHandler and may destroy or make
// windows and set or kill timers while the scheduler delivers.
class WindowScheduler {
 public:
  using TimePoint = SchedulerClock::TimePoint;

  WindowScheduler(SchedulerClock& clock, SchedulerHost& host) : m_clock(clock), m_host(host) {}

  // A window is added before its creation handler runs (which may set
  // timers) and removed once its native window has been destroyed; windows
  // are served in the order they were added.
  void AddWindow(NativeWindow& native, Window& window);
  void RemoveWindow(NativeWindow& native);

  // What the native window's own calls of the same names ask for.
  void PostClose(NativeWindow& native);
  void InvalidateAndErase(NativeWindow& native);
  void SetTimer(NativeWindow& native, int id, int periodMs);
  void KillTimer(NativeWindow& native, int id);
  // Held timers do not tick; their deadlines stay, and one that passed while
  // held is due as soon as they are released.
  void HoldTimers(NativeWindow& native, bool held);

  bool IsClosePosted(const NativeWindow& native) const;

  // Everything there is to deliver now, in order.
  void DeliverPending() {
    DeliverCloses();
    DeliverErases();
    DeliverDueTimers();
  }
  void DeliverCloses();
  void DeliverErases();
  void DeliverDueTimers();

  // How long from now until there is something to deliver: zero while a close
  // or an erase waits or a timer is due; none without either, nor a timer.
  std::optional<std::chrono::nanoseconds> TimeUntilWork() const;
  // When the next timer that is not held is due; none without one.
  std::optional<TimePoint> NextDeadline() const;

 private:
  struct Timer {
    int id;
    TickSchedule schedule;
    uint64_t serial;  // tells a timer set again under its id from the one that was due
  };
  struct Entry {
    uint64_t serial = 0;  // tells a window made during delivery from one gone at the same address
    NativeWindow* native = nullptr;
    Window* window = nullptr;
    bool closePosted = false;
    bool erasePending = false;
    bool timersHeld = false;
    std::vector<Timer> timers;
  };

  Entry* Find(const NativeWindow& native);
  const Entry* Find(const NativeWindow& native) const;
  Entry* FindBySerial(uint64_t serial);
  // Serves each window whose `flag` is set, once, clearing the flag before
  // `serve` runs; a window flagged only while it serves waits for the next call.
  void ServeFlagged(bool Entry::*flag, const std::function<void(Entry&)>& serve);
  TickSchedule ScheduleFor(std::chrono::milliseconds period) const;

  SchedulerClock& m_clock;
  SchedulerHost& m_host;
  // Looked up anew after every handler: a handler may add or remove windows.
  std::vector<Entry> m_entries;
  uint64_t m_nextSerial = 1;
};

}  // namespace mirabo
