#pragma once

#include <cstdint>

namespace mirabo {

// Speeds in stitches per second. Each is the slowest times a power of two,
// so that doubling and halving reach both ends and come back to the start.
inline constexpr int kSlowestPlaySpeed = 10;
inline constexpr int kFastestPlaySpeed = 20480;
inline constexpr int kDefaultPlaySpeed = 160;

// The speed one step faster (twice) or slower (half), within the player's range.
int FasterPlaySpeed(int speed);
int SlowerPlaySpeed(int speed);

// How many stitches are due on each tick at a speed in stitches per second:
// the fraction of a stitch left over is carried to the next tick, so a speed
// below one stitch a tick still plays evenly.
class StitchClock {
 public:
  // The whole stitches due after `elapsedMs` more at `speed`.
  int32_t Advance(int elapsedMs, int speed);
  void Reset() { m_thousandths = 0; }

 private:
  int64_t m_thousandths = 0;  // of a stitch, carried over
};

}  // namespace mirabo
