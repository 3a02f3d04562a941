#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/saver_request.h"
#include "app/unusable_designs.h"
#include "platform/app_shell.h"
#include "platform/platform_services.h"

namespace mirabo {

class CStitchWnd;

// The program's start: seeds the generator and starts what the command line
// asks for.
class CSaverApp {
 public:
  // `seedWindow`: the window the saver draws into where it sets this process
  // apart from others started in the same second (0: none). `unusable`: how
  // designs that give nothing to show are answered (by default with a box).
  CSaverApp(const PlatformServices& services, AppShell& shell, uint64_t seedWindow = 0,
            UnusableDesignsPolicy unusable = {});

  // True: a saver window runs, so run the message loop; false: end the
  // program now (for the viewer, `mirabokun --window`: it could not open, and
  // a box has said why). The player (`--play`) tells its unreadable designs to
  // the policy's reportUnreadableDesign where it is set, whatever the window.
  bool InitInstance(const SaverRequest& request);
  // True once a window has closed because none of its designs could be read
  // any more: the program ends as one that could not show them.
  bool DesignsRanOut() const { return *m_designsRanOut; }
  void OnAppAbout();

 private:
  bool StartPreview(uintptr_t parent);
  bool StartFullScreen();
  bool StartBackground();
  // The window object for a given window, or null when a box has said that
  // the designs are missing. `sayMissing`: false for the windows after the
  // first of one start, whose missing designs the first has said.
  CStitchWnd* MakePreviewWindow(bool sayMissing = true);
  // `window`, told to report a design it cannot read as the policy asks.
  CStitchWnd* ReportingUnreadableDesigns(CStitchWnd* window) const;
  // The line for the log, then the box naming the missing designs.
  void ReportInBox(const std::vector<std::string>& missing);
  void ReportLine(const std::vector<std::string>& missing, AfterUnusableDesigns after);

  PlatformServices m_services;
  AppShell& m_shell;
  uint64_t m_seedWindow;
  UnusableDesignsPolicy m_unusable;
  // Shared with the window, which may outlive this object.
  std::shared_ptr<bool> m_designsRanOut = std::make_shared<bool>(false);
};

// The generator's seed at start-up: the time in seconds, with the id of a
// window mixed in, so that savers started in the same second into different
// windows draw differently; window 0 leaves the time as it is.
inline uint32_t StartSeed(uint64_t seconds, uint64_t window) {
  return static_cast<uint32_t>(seconds + window * 2654435761u);
}

}  // namespace mirabo
