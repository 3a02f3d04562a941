/*
 * Times a held key's repeats from the clock values it is passed: Press arms a deadline, TakeDue
 * takes it and sets the next, and Release or a rate of zero clears it.
 */
#include "backends/wayland/key_repeat.h"

namespace mirabo {

void KeyRepeat::SetRate(int32_t perSecond, int32_t delayMs) {
  m_interval = perSecond > 0 ? std::chrono::nanoseconds(std::chrono::seconds(1)) / perSecond
                             : std::chrono::nanoseconds::zero();
  m_delay = std::chrono::milliseconds(delayMs > 0 ? delayMs : 0);
  if (perSecond <= 0) Stop();
}

void KeyRepeat::Press(uint32_t key, TimePoint now) {
  m_key = key;
  if (m_interval > std::chrono::nanoseconds::zero()) {
    m_next = now + m_delay;
  } else {
    m_next.reset();
  }
}

void KeyRepeat::Release(uint32_t key) {
  if (key == m_key) Stop();
}

bool KeyRepeat::TakeDue(TimePoint now) {
  if (!m_next || now < *m_next) return false;
  *m_next += m_interval;
  // With a 40 ms interval, a deadline of 100 polled at 250 moves to 140, already past, so it
  // becomes 290.
  if (*m_next <= now) *m_next = now + m_interval;
  return true;
}

}  // namespace mirabo
