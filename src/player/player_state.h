#pragma once

#include <cstdint>

#include "player/play_speed.h"

namespace mirabo {

// Where the player stands. A position of N means the first N stitches of the
// design have been placed; the needle rests on the last of them.
struct PlayerState {
  int32_t fileIndex = 0;  // into the designs still in the list
  int32_t fileCount = 0;
  int32_t position = 0;  // 0 .. stitchCount
  int32_t stitchCount = 0;
  int32_t colorBlock = 0;  // 0-based: the block of the needle's stitch (the first before any)
  int32_t colorBlockCount = 0;
  int32_t speed = kDefaultPlaySpeed;  // stitches per second
  bool paused = false;
  bool fullScreen = false;
};

}  // namespace mirabo
