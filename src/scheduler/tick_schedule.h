#pragma once

#include <chrono>

namespace mirabo {

// When a window's timer ticks next. Each deadline is the previous one plus the
// period, so the ticks keep their rate whatever each one costs; periods that
// passed entirely unserved (a stopped process) are dropped, not made up in a
// burst, and the phase stays the same.
class TickSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // Periods under this are raised to it, as Windows does with its timers.
  static constexpr std::chrono::milliseconds kMinimumPeriod{10};

  TickSchedule(Clock::time_point start, std::chrono::milliseconds period);

  Clock::time_point Deadline() const { return m_deadline; }
  std::chrono::nanoseconds Period() const { return m_period; }
  bool IsDue(Clock::time_point now) const { return now >= m_deadline; }
  // How long to wait from `now` for the next tick; zero once it is due.
  std::chrono::nanoseconds TimeLeft(Clock::time_point now) const;
  // Called for the tick that ran at `now`.
  void Advance(Clock::time_point now);

 private:
  std::chrono::nanoseconds m_period;
  Clock::time_point m_deadline;
};

}  // namespace mirabo
