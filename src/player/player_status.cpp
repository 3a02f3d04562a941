/*
 * Words the status line from a snapshot of the player's state; the 0-based block index is raised
 * by one, so block 2 of 5 reads "colour 3 of 5".
 */
#include "player/player_status.h"

namespace mirabo {

std::string PlayerStatusText(const PlayerState& state) {
  const int colour = state.colorBlockCount > 0 ? state.colorBlock + 1 : 0;
  std::string text = "stitch " + std::to_string(state.position) + " of " + std::to_string(state.stitchCount) +
                     "   colour " + std::to_string(colour) + " of " + std::to_string(state.colorBlockCount) + "   " +
                     std::to_string(state.speed) + " stitches/s";
  if (state.paused) text += "   paused";
  return text;
}

}  // namespace mirabo
