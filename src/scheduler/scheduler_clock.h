#pragma once

#include <chrono>

namespace mirabo {

// Where a scheduler reads the time: the real steady clock, or a clock that
// moves only when told (headless runs and tests).
class SchedulerClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~SchedulerClock() = default;
  virtual TimePoint Now() const = 0;
};

class SteadyClock : public SchedulerClock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

class ManualClock : public SchedulerClock {
 public:
  TimePoint Now() const override { return m_now; }
  // Never backwards: a steady clock does not go back either.
  void AdvanceTo(TimePoint when) {
    if (when > m_now) m_now = when;
  }
  void Advance(std::chrono::nanoseconds by) { AdvanceTo(m_now + by); }

 private:
  TimePoint m_now{};
};

}  // namespace mirabo
