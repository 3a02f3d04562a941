#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "backends/web/canvas_text_painter.h"
#include "backends/web/memory_profile.h"
#include "backends/web/page_message_boxes.h"
#include "backends/web/stage_screen.h"
#include "backends/web/web_window_system.h"
#include "platform/platform_services.h"
#include "platform/random_generator.h"

namespace mirabo {
class CSaverWnd;
}

// The saver on the page's stage: full screen at the stage's size with this
// run's settings and seed, made again whenever it ends (a new stage size ends
// it, as a monitor change does). The saver's input rules end the page's full
// screen; outside it the page's own controls take the input.
class StageSaver {
 public:
  StageSaver();

  // A bundled design, in the order of the saver's default list; a name
  // given again takes the new bytes.
  void AddDesign(const std::string& name, std::vector<uint8_t> bytes);
  // At the stage's size and resolution (dpi). `options`: the settings as
  // mirabokun's options, one a line ("--thickness=1"); others are ignored.
  // False, with a message to the page, when one is refused: the defaults
  // are taken instead.
  bool Start(mirabo::ScreenSize stage, int logPixels, const std::string& options, uint32_t seed);
  void Resize(mirabo::ScreenSize stage);
  void SetFullScreen(bool fullScreen) { m_fullScreen = fullScreen; }

  // The designs the page chose, in place of the bundled ones, read from
  // `files` (which must outlive the stage); the saver starts again on them
  // with this run's settings and seed.
  void PlayDesigns(mirabo::FileOpener& files, std::vector<std::string> designs);
  // The designs in play, and where they are read from.
  const std::vector<std::string>& DesignsInPlay() const { return m_chosenFiles ? m_chosen : m_designs; }
  mirabo::FileOpener& DesignFiles() { return m_chosenFiles ? *m_chosenFiles : m_files; }
  // The path of the design the saver started last; empty without a saver.
  std::string DesignPlaying() const;
  // What a window on the stage is handed: this run's settings, the designs in play.
  mirabo::PlatformServices Services();
  // The stage lent to another window (the player): the saver ends, and is
  // made again after the first round in which `lent` says false. A new
  // start takes the stage back at once.
  void LendStage(std::function<bool()> lent);

  // The page's input; only in full screen does it reach the saver.
  void KeyDown(bool altHeld, uint32_t character);
  void PointerMoved(int x, int y);
  void ButtonPressed(int button, int x, int y);
  void ButtonReleased(int button, int x, int y);
  void WheelTurned();

  mirabo::WebWindowSystem& windows() { return m_windows; }
  // When the first stitch was drawn, in the page's milliseconds (0: not yet).
  double FirstStitchTime() const { return m_firstStitchTime; }

 private:
  void MakeSaver();
  // After each round: a saver that ended is made again, and the first
  // stitch is noted.
  void AfterRound();

  mirabo::MemoryProfile m_profile;
  mirabo::MemoryFileOpener m_files;
  std::vector<std::string> m_designs;
  mirabo::FileOpener* m_chosenFiles = nullptr;
  std::vector<std::string> m_chosen;
  std::function<bool()> m_lent;
  std::string m_options;
  uint32_t m_seed = 0;
  mirabo::StageScreen m_screen;
  mirabo::RandomGenerator m_random;
  mirabo::PageMessageBoxes m_messages;
  mirabo::CanvasTextPainter m_text;
  mirabo::WebWindowSystem m_windows{m_screen, m_text};
  // The saver running, null once it has been destroyed.
  mirabo::CSaverWnd* m_saver = nullptr;
  bool m_started = false;
  bool m_fullScreen = false;
  bool m_resizing = false;
  double m_firstStitchTime = 0;
};

// The one stage of the page.
StageSaver& Stage();
