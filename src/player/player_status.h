#pragma once

#include <string>

#include "player/player_state.h"

namespace mirabo {

// "stitch N of M   colour K of C   S stitches/s", then "   paused" while
// paused; K counts from 1 (0 for a design without stitches).
std::string PlayerStatusText(const PlayerState& state);

}  // namespace mirabo
