#pragma once

#include <cstdint>
#include <string>

#include "player/player_wnd.h"
#include "stage_saver.h"

// The stitch player on the stage in place of the saver: opened on the
// designs in play from one of them, it takes the stage until it closes (q or
// Escape), and the saver comes back.
class StagePlayer {
 public:
  explicit StagePlayer(StageSaver& stage) : m_stage(stage) {}

  // False when the player cannot be made on the design at `index`.
  bool Open(int index);
  bool IsOpen() const { return m_player != nullptr; }
  // A key as the page names it (KeyboardEvent.key), to the player's own
  // handlers; false for a key the player has no use for.
  bool Key(const std::string& key);
  void SeekTo(int32_t position);
  mirabo::PlayerState State() const;
  std::string StatusText() const;

 private:
  StageSaver& m_stage;
  // The player open, null once its window is gone.
  mirabo::CPlayerWnd* m_player = nullptr;
};
