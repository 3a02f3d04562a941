/*
 * Puts a player window on the stage in place of the saver and passes the page's keys and seeks to
 * it. Open borrows the stage, and m_player then marks the player as open until the window's
 * OnDestroy clears it. The stage polls that same state after its rounds and makes the saver again
 * once it reads closed.
 */
#include "stage_player.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The player, which tells the stage when it goes.
class StagePlayerWnd : public mirabo::CPlayerWnd {
 public:
  // `current` is a reference to the StagePlayer's own m_player, so that object must outlive the
  // window.
  StagePlayerWnd(const mirabo::PlatformServices& services, std::vector<std::string> paths, mirabo::CPlayerWnd*& current)
      : CPlayerWnd(services, std::move(paths)), m_current(current) {}
  void OnDestroy() override {
    if (m_current == this) m_current = nullptr;
    CPlayerWnd::OnDestroy();
  }

 private:
  mirabo::CPlayerWnd*& m_current;
};

std::optional<mirabo::NavigationKey> NavigationKeyNamed(const std::string& key) {
  using mirabo::NavigationKey;
  static const std::pair<const char*, NavigationKey> kKeys[] = {
      {"ArrowLeft", NavigationKey::kLeft},   {"ArrowRight", NavigationKey::kRight},
      {"ArrowUp", NavigationKey::kUp},       {"ArrowDown", NavigationKey::kDown},
      {"PageUp", NavigationKey::kPageUp},    {"PageDown", NavigationKey::kPageDown},
      {"Home", NavigationKey::kHome},        {"End", NavigationKey::kEnd},
  };
  for (const auto& [name, navigation] : kKeys) {
    if (key == name) return navigation;
  }
  return std::nullopt;
}

// The character a key types, for the keys the player reads as characters.
uint32_t CharacterOf(const std::string& key) {
  if (key == "Escape") return 27;
  // The length test keeps out named keys such as "Enter", and an empty key before key[0] is read.
  if (key.size() == 1 && std::string(" +=-npfqNPFQ").find(key[0]) != std::string::npos) return uint8_t(key[0]);
  return 0;
}

}  // namespace

bool StagePlayer::Open(int index) {
  const std::vector<std::string>& designs = m_stage.DesignsInPlay();
  // Refused before the stage is lent, so the running saver is left alone.
  if (IsOpen() || index < 0 || static_cast<size_t>(index) >= designs.size()) return false;
  // From the one chosen, then round the others in their order, as n and p go.
  std::vector<std::string> paths(designs.begin() + index, designs.end());
  // With five designs and index 2 the order is 2, 3, 4, 0, 1.
  paths.insert(paths.end(), designs.begin(), designs.begin() + index);
  // Lending destroys the stage's windows, so it must come before the player's window is made.
  m_stage.LendStage([this] { return IsOpen(); });
  auto* player = new StagePlayerWnd(m_stage.Services(), std::move(paths), m_player);
  m_player = player;
  const mirabo::ScreenSize stage = m_stage.Services().screen.GetScreenSize();
  if (!player->CreatePlayer(stage.width, stage.height)) {
    // With m_player null again the lent check says false, and the saver returns after the next
    // round.
    m_player = nullptr;
    delete player;
    return false;
  }
  return true;
}

bool StagePlayer::Key(const std::string& key) {
  if (!IsOpen()) return false;
  if (const auto navigation = NavigationKeyNamed(key)) {
    m_stage.windows().NavigationKeyDown(*navigation);
    return true;
  }
  const uint32_t character = CharacterOf(key);
  if (character == 0) return false;
  // Straight to the window system, because StageSaver::KeyDown drops keys while the stage is lent.
  m_stage.windows().KeyDown(false, character);
  return true;
}

void StagePlayer::SeekTo(int32_t position) {
  if (!IsOpen()) return;
  m_player->SeekTo(position);
  m_stage.windows().RunRound();
}

mirabo::PlayerState StagePlayer::State() const { return IsOpen() ? m_player->State() : mirabo::PlayerState{}; }

std::string StagePlayer::StatusText() const { return IsOpen() ? m_player->StatusText() : std::string(); }
