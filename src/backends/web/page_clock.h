#pragma once

#include <chrono>

#include "scheduler/scheduler_clock.h"

namespace mirabo {

// The page's time: the steady clock, or held still so that the caller steps
// the ticks one deadline after another, as the headless backend does (the
// browser tests compare such a run with the native saver's). Released, it
// runs on from where it was held or stepped to, without a jump.
class PageClock : public SchedulerClock {
 public:
  TimePoint Now() const override { return m_held ? m_heldAt : m_steady.Now() + m_offset; }
  bool Held() const { return m_held; }
  void Hold(bool held) {
    if (held && !m_held) m_heldAt = Now();
    if (!held && m_held) m_offset = m_heldAt - m_steady.Now();
    m_held = held;
  }
  // Held only; never backwards.
  void AdvanceTo(TimePoint when) {
    if (when > m_heldAt) m_heldAt = when;
  }

 private:
  SteadyClock m_steady;
  bool m_held = false;
  TimePoint m_heldAt{};
  std::chrono::steady_clock::duration m_offset{};
};

}  // namespace mirabo
