/*
 * Steps a timer's deadline in whole periods from its start, so that late service never shifts the
 * phase.
 */
#include "scheduler/tick_schedule.h"

#include <algorithm>

namespace mirabo {

TickSchedule::TickSchedule(Clock::time_point start, std::chrono::milliseconds period)
    : m_period(std::max(period, kMinimumPeriod)), m_deadline(start + m_period) {}

std::chrono::nanoseconds TickSchedule::TimeLeft(Clock::time_point now) const {
  return std::max(std::chrono::nanoseconds::zero(), std::chrono::nanoseconds(m_deadline - now));
}

void TickSchedule::Advance(Clock::time_point now) {
  m_deadline += m_period;
  if (m_deadline > now) return;
  // Lands strictly after now: period 10, deadline 100 and now 130 give 110, then 3 periods more,
  // 140.
  const auto missed = (now - m_deadline) / m_period + 1;
  m_deadline += missed * m_period;
}

}  // namespace mirabo
