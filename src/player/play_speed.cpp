/*
 * Steps the speed within its range and counts stitches due: 50 ms at speed 10 adds 500
 * thousandths, one stitch every second call.
 */
#include "player/play_speed.h"

#include <algorithm>


namespace mirabo {

int FasterPlaySpeed(int speed) { return std::min(speed * 2, kFastestPlaySpeed); }
int SlowerPlaySpeed(int speed) { return std::max(speed / 2, kSlowestPlaySpeed); }

int32_t StitchClock::Advance(int elapsedMs, int speed) {
  m_thousandths += int64_t{elapsedMs} * speed;
  const int64_t due = m_thousandths / 1000;
  m_thousandths %= 1000;
  return static_cast<int32_t>(due);
}

}  // namespace mirabo
