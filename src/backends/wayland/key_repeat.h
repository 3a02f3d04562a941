#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace mirabo {

// A held key's repeats, which Wayland leaves to the client: the compositor
// says the rate and the delay (wl_keyboard.repeat_info), the client times
// them. One key repeats at a time, the one pressed last.
class KeyRepeat {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // `perSecond` 0 repeats nothing.
  void SetRate(int32_t perSecond, int32_t delayMs);
  // `key` held from `now`: the first repeat comes after the delay.
  void Press(uint32_t key, TimePoint now);
  // Stops the repeat when `key` is the one repeating.
  void Release(uint32_t key);
  void Stop() { m_next.reset(); }

  // True when a repeat is due by `now`, taking it. A round that came late
  // gets one repeat, not the ones it missed.
  bool TakeDue(TimePoint now);
  // When the next repeat is due; none while no key repeats.
  std::optional<TimePoint> Next() const { return m_next; }

 private:
  std::chrono::nanoseconds m_interval{0};
  std::chrono::milliseconds m_delay{0};
  uint32_t m_key = 0;
  std::optional<TimePoint> m_next;
};

}  // namespace mirabo
