#include "stage_saver.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/saver_options.h"
#include "backends/web/page_calls.h"
#include "saver/saver_wnd.h"

namespace {

// The full-screen saver, which tells the stage when it goes.
class StageSaverWnd : public mirabo::CSaverWnd {
 public:
  StageSaverWnd(const mirabo::PlatformServices& services, mirabo::CSaverWnd*& current)
      : CSaverWnd(services), m_current(current) {}
  void OnDestroy() override {
    if (m_current == this) m_current = nullptr;
    CSaverWnd::OnDestroy();
  }

 private:
  mirabo::CSaverWnd*& m_current;
};

// The page's options, one a line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

StageSaver::StageSaver() {
  m_windows.SetAfterRound([this] { AfterRound(); });
}

void StageSaver::AddDesign(const std::string& name, std::vector<uint8_t> bytes) {
  m_files.Add(name, std::move(bytes));
  // A name given again keeps its place with the new bytes.
  if (std::find(m_designs.begin(), m_designs.end(), name) == m_designs.end()) m_designs.push_back(name);
}

bool StageSaver::Start(mirabo::ScreenSize stage, int logPixels, const std::string& options, uint32_t seed) {
  m_started = false;
  m_lent = nullptr;
  m_options = options;
  m_seed = seed;
  m_windows.DestroyAllWindows();
  m_screen.SetSize(stage);
  m_screen.SetLogPixels(logPixels);
  m_profile = mirabo::MemoryProfile();
  m_firstStitchTime = 0;
  // Only the settings: the page has no files or displays to choose.
  mirabo::SaverOptions parsed;
  std::string error;
  const bool accepted = mirabo::ParseSaverOptions(Lines(options), parsed, error);
  if (!accepted) {
    mirabo::PageShowMessage(error + "; the default settings are taken", mirabo::MessageIcon::kWarning);
  } else {
    parsed.designs.clear();
    mirabo::ApplySaverOptions(parsed, m_profile, m_files, m_random);
  }
  m_random.Seed(seed);
  m_started = true;
  MakeSaver();
  return accepted;
}

void StageSaver::PlayDesigns(mirabo::FileOpener& files, std::vector<std::string> designs) {
  m_chosenFiles = &files;
  m_chosen = std::move(designs);
  if (m_started || m_lent) Start(m_screen.Size(), m_screen.LogPixels(), m_options, m_seed);
}

mirabo::PlatformServices StageSaver::Services() {
  return {m_profile, DesignFiles(), m_screen,        m_random, m_messages,
          m_windows, DesignsInPlay(), mirabo::MessageLanguage::kEnglish};
}

std::string StageSaver::DesignPlaying() const { return m_saver ? m_saver->DesignPath() : std::string(); }

void StageSaver::LendStage(std::function<bool()> lent) {
  m_started = false;
  m_windows.DestroyAllWindows();
  m_lent = std::move(lent);
}

void StageSaver::MakeSaver() {
  auto* saver = new StageSaverWnd(Services(), m_saver);
  m_saver = saver;
  if (!saver->CreateFullScreen()) {
    m_saver = nullptr;
    delete saver;
  }
}

void StageSaver::Resize(mirabo::ScreenSize stage) {
  const mirabo::ScreenSize now = m_screen.Size();
  if ((!m_started && !m_lent) || (stage.width == now.width && stage.height == now.height)) return;
  m_screen.SetSize(stage);
  // The saver ends as on a monitor change, and starts again at the new size.
  m_resizing = true;
  m_windows.DisplayChanged();
  m_resizing = false;
}

void StageSaver::AfterRound() {
  if (m_lent && !m_lent()) {
    m_lent = nullptr;
    m_started = true;
    MakeSaver();
    return;
  }
  if (!m_started) return;
  if (m_saver == nullptr) {
    // Ended by the input of full screen: full screen ends with it.
    if (!m_resizing && m_fullScreen) mirabo::PageSetFullScreen(false);
    MakeSaver();
    return;
  }
  if (m_firstStitchTime == 0 && m_saver->Progress().nextPoint > 0) m_firstStitchTime = emscripten_get_now();
}

// A window the stage is lent to takes the pointer in the page too (the
// player's timeline); its keys come through its own calls of the page.
void StageSaver::KeyDown(bool altHeld, uint32_t character) {
  if (m_fullScreen && !m_lent) m_windows.KeyDown(altHeld, character);
}

void StageSaver::PointerMoved(int x, int y) {
  if (m_fullScreen || m_lent) m_windows.PointerMoved(x, y);
}

void StageSaver::ButtonPressed(int button, int x, int y) {
  if (m_fullScreen || m_lent) m_windows.ButtonPressed(button, x, y);
}

void StageSaver::ButtonReleased(int button, int x, int y) {
  if (m_fullScreen || m_lent) m_windows.ButtonReleased(button, x, y);
}

void StageSaver::WheelTurned() {
  if (m_fullScreen) m_windows.WheelTurned();
}
