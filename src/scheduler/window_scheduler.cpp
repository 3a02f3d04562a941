/*
 * Keeps each window's posted close, pending erase and timers in one list, and hands them to the
 * host and the window's handlers. Requests only set a flag or store a timer; the Deliver calls act
 * on them later. Since a handler may change the list, delivery first collects serials and looks
 * each one up again just before serving it. TimeUntilWork tells how long the caller may wait
 * before delivering again.
 */
#include "scheduler/window_scheduler.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace mirabo {

void WindowScheduler::AddWindow(NativeWindow& native, Window& window) {
  Entry entry;
  // Windows and timers draw on the same counter, so a serial is not handed out twice.
  entry.serial = m_nextSerial++;
  entry.native = &native;
  entry.window = &window;
  m_entries.push_back(std::move(entry));
}

void WindowScheduler::RemoveWindow(NativeWindow& native) {
  std::erase_if(m_entries, [&native](const Entry& entry) { return entry.native == &native; });
}

WindowScheduler::Entry* WindowScheduler::Find(const NativeWindow& native) {
  const auto found =
      std::find_if(m_entries.begin(), m_entries.end(), [&native](const Entry& entry) { return entry.native == &native; });
  return found == m_entries.end() ? nullptr : &*found;
}

const WindowScheduler::Entry* WindowScheduler::Find(const NativeWindow& native) const {
  return const_cast<WindowScheduler*>(this)->Find(native);
}

WindowScheduler::Entry* WindowScheduler::FindBySerial(uint64_t serial) {
  const auto found =
      std::find_if(m_entries.begin(), m_entries.end(), [serial](const Entry& entry) { return entry.serial == serial; });
  return found == m_entries.end() ? nullptr : &*found;
}

void WindowScheduler::PostClose(NativeWindow& native) {
  // Posting again before delivery still gives one close; a window not in the list is ignored.
  if (Entry* entry = Find(native)) entry->closePosted = true;
}

void WindowScheduler::InvalidateAndErase(NativeWindow& native) {
  if (Entry* entry = Find(native)) entry->erasePending = true;
}

// Timers of the same period tick in the same phase: windows side by side are
// then served by one wake-up (and, on a display, one flush).
TickSchedule WindowScheduler::ScheduleFor(std::chrono::milliseconds period) const {
  // Built first because its period is already raised to the minimum: a request for 5 ms becomes 10
  // ms and can match a running 10 ms timer.
  const TickSchedule fresh(m_clock.Now(), period);
  for (const Entry& entry : m_entries) {
    for (const Timer& timer : entry.timers) {
      // The copy brings the other timer's deadline along, so the first tick may come early:
      // joining a 50 ms timer due in 20 ms means ticking in 20 ms.
      if (timer.schedule.Period() == fresh.Period()) return timer.schedule;
    }
  }
  return fresh;
}

void WindowScheduler::SetTimer(NativeWindow& native, int id, int periodMs) {
  if (Find(native) == nullptr) return;
  // As on Windows, setting a timer again under its id starts it anew.
  KillTimer(native, id);
  // Chosen after the kill; otherwise the timer being replaced could pass its own old deadline on.
  const TickSchedule schedule = ScheduleFor(std::chrono::milliseconds(periodMs));
  Find(native)->timers.push_back(Timer{id, schedule, m_nextSerial++});
}

void WindowScheduler::KillTimer(NativeWindow& native, int id) {
  if (Entry* entry = Find(native)) std::erase_if(entry->timers, [id](const Timer& timer) { return timer.id == id; });
}

void WindowScheduler::HoldTimers(NativeWindow& native, bool held) {
  // Holds back timers only; closes and erases are still delivered.
  if (Entry* entry = Find(native)) entry->timersHeld = held;
}

bool WindowScheduler::IsClosePosted(const NativeWindow& native) const {
  const Entry* entry = Find(native);
  return entry != nullptr && entry->closePosted;
}

void WindowScheduler::ServeFlagged(bool Entry::*flag, const std::function<void(Entry&)>& serve) {
  std::vector<uint64_t> flagged;
  for (const Entry& entry : m_entries) {
    if (entry.*flag) flagged.push_back(entry.serial);
  }
  for (const uint64_t serial : flagged) {
    // A handler before may have destroyed this window or served it already.
    Entry* entry = FindBySerial(serial);
    if (entry == nullptr || !(entry->*flag)) continue;
    // Cleared beforehand because serving may remove the entry, and so that a request made
    // meanwhile is kept.
    entry->*flag = false;
    serve(*entry);
  }
}

void WindowScheduler::DeliverCloses() {
  ServeFlagged(&Entry::closePosted, [this](Entry& entry) { m_host.CarryOutClose(*entry.native); });
}

void WindowScheduler::DeliverErases() {
  ServeFlagged(&Entry::erasePending, [this](Entry& entry) {
    // The handler may remove the entry: what it needs is taken first.
    NativeWindow& native = *entry.native;
    Window& window = *entry.window;
    m_host.BeforeHandler(native);
    const std::unique_ptr<DeviceContext> dc = native.GetClientDC();
    CallHandler(window, &Window::OnEraseBkgnd, *dc);
  });
}

void WindowScheduler::DeliverDueTimers() {
  struct Due {
    uint64_t window;
    uint64_t timer;
    int id;
  };
  std::vector<Due> due;
  // One reading serves the whole pass, so timers sharing a deadline are found due together.
  const TimePoint now = m_clock.Now();
  for (Entry& entry : m_entries) {
    if (entry.timersHeld) continue;
    for (Timer& timer : entry.timers) {
      if (!timer.schedule.IsDue(now)) continue;
      // Moved on before any handler runs, so a late timer gives one tick: period 10, due at 100
      // and found at 125, it is next due at 130.
      timer.schedule.Advance(now);
      due.push_back(Due{entry.serial, timer.serial, timer.id});
    }
  }
  for (const Due& tick : due) {
    // A handler before may have destroyed the window, or killed or set again
    // the timer.
    Entry* entry = FindBySerial(tick.window);
    if (entry == nullptr || std::none_of(entry->timers.begin(), entry->timers.end(),
                                         [&tick](const Timer& timer) { return timer.serial == tick.timer; })) {
      continue;
    }
    NativeWindow& native = *entry->native;
    Window& window = *entry->window;
    m_host.BeforeHandler(native);
    CallHandler(window, &Window::OnTimer, tick.id);
  }
}

std::optional<WindowScheduler::TimePoint> WindowScheduler::NextDeadline() const {
  std::optional<TimePoint> next;
  for (const Entry& entry : m_entries) {
    // Delivery skips held timers, so counting one whose deadline has passed would keep the wait at
    // zero with nothing to deliver.
    if (entry.timersHeld) continue;
    for (const Timer& timer : entry.timers) {
      if (!next || timer.schedule.Deadline() < *next) next = timer.schedule.Deadline();
    }
  }
  return next;
}

std::optional<std::chrono::nanoseconds> WindowScheduler::TimeUntilWork() const {
  const bool waiting = std::any_of(m_entries.begin(), m_entries.end(),
                                   [](const Entry& entry) { return entry.closePosted || entry.erasePending; });
  if (waiting) return std::chrono::nanoseconds::zero();
  const std::optional<TimePoint> next = NextDeadline();
  if (!next) return std::nullopt;
  // A deadline already passed would give a negative wait; it counts as zero.
  return std::max(std::chrono::nanoseconds::zero(), std::chrono::nanoseconds(*next - m_clock.Now()));
}

}  // namespace mirabo
