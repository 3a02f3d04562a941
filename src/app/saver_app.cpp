#include "app/saver_app.h"

#include <ctime>
#include <memory>
#include <utility>

#include "app/check_design_files.h"
#include "app/player_start.h"
#include "app/viewer_start.h"
#include "saver/notice_wnd.h"
#include "saver/saver_wnd.h"

namespace mirabo {

CSaverApp::CSaverApp(const PlatformServices& services, AppShell& shell, uint64_t seedWindow,
                     UnusableDesignsPolicy unusable)
    : m_services(services), m_shell(shell), m_seedWindow(seedWindow), m_unusable(std::move(unusable)) {}

void CSaverApp::OnAppAbout() { m_shell.ShowAboutBox(); }

bool CSaverApp::InitInstance(const SaverRequest& request) {
  m_services.random.Seed(StartSeed(static_cast<uint64_t>(std::time(nullptr)), m_seedWindow));
  switch (request.mode) {
    case SaverMode::kAbout:
      OnAppAbout();
      return false;
    case SaverMode::kSettings:
      m_shell.ShowSettingsSheet();
      return false;
    case SaverMode::kPreview:
      return StartPreview(static_cast<uintptr_t>(request.window));
    case SaverMode::kFullScreen:
      return StartFullScreen();
    case SaverMode::kViewer:
      return StartViewer(m_services, request.viewerWidth, request.viewerHeight,
                         [ranOut = m_designsRanOut] { *ranOut = true; });
    case SaverMode::kPlayer:
      return StartPlayer(m_services, request.playFiles, request.viewerWidth, request.viewerHeight,
                         m_unusable.reportUnreadableDesign, [ranOut = m_designsRanOut] { *ranOut = true; });
    case SaverMode::kBackground:
      return StartBackground();
    case SaverMode::kNone:
    case SaverMode::kHelp:
    case SaverMode::kVersion:
      return false;
  }
  return false;
}

bool CSaverApp::StartPreview(uintptr_t parent) {
  // A missing, malformed or dead parent handle ends the program quietly: the
  // control panel that would read a message is not there.
  Rect client;
  if (parent == 0 || !m_shell.GetParentClientRect(parent, client)) return false;
  CStitchWnd* window = MakePreviewWindow();
  if (window == nullptr) return false;
  // A window system that fails to create a window has not delivered its last
  // message, so the object is still ours to delete.
  if (!window->Create(kWindowChild | kWindowVisible, client, parent)) {
    delete window;
    return false;
  }
  m_services.windows.SetMainWindow(window);
  return true;
}

CStitchWnd* CSaverApp::MakePreviewWindow(bool sayMissing) {
  const std::vector<std::string> missing = MissingDesignFiles(m_services.profile, m_services.defaultDesigns, m_shell);
  if (missing.empty()) return ReportingUnreadableDesigns(new CStitchWnd(true, m_services));
  if (!m_unusable.messageInGivenWindow) {
    ReportInBox(missing);
    return nullptr;
  }
  // Nobody could answer a box in this window: the window says it instead,
  // then shows the default designs that are there.
  std::vector<std::string> defaults = m_services.defaultDesigns;
  std::erase_if(defaults, [this](const std::string& path) { return !m_shell.FileExists(path); });
  const AfterUnusableDesigns after =
      defaults.empty() ? AfterUnusableDesigns::kNothingFollows : AfterUnusableDesigns::kDefaultsFollow;
  if (sayMissing) ReportLine(missing, after);
  return ReportingUnreadableDesigns(
      new CNoticeWnd(m_services, UnusableDesignsNotice(missing, after, m_unusable), defaults));
}

CStitchWnd* CSaverApp::ReportingUnreadableDesigns(CStitchWnd* window) const {
  if (m_unusable.messageInGivenWindow && m_unusable.reportUnreadableDesign) {
    window->ReportUnreadableDesignsTo(m_unusable.reportUnreadableDesign);
  }
  return window;
}

// One saver per monitor, each with its own designs, all ending together.
bool CSaverApp::StartFullScreen() {
  const std::vector<std::string> missing = MissingDesignFiles(m_services.profile, m_services.defaultDesigns, m_shell);
  if (!missing.empty()) {
    ReportInBox(missing);
    return false;
  }
  const auto group = std::make_shared<SaverWindowGroup>();
  bool anyCreated = false;
  for (const Rect& monitor : m_services.screen.GetMonitors()) {
    auto* window = new CSaverWnd(m_services, group);
    // A monitor whose window cannot be made is left as it is; the others run.
    if (!window->CreateFullScreen(monitor)) {
      delete window;
      continue;
    }
    if (!anyCreated) m_services.windows.SetMainWindow(window);
    anyCreated = true;
  }
  return anyCreated;
}

// One window a monitor, each made as a preview is, with no main window: the
// program runs while any of them lives.
bool CSaverApp::StartBackground() {
  bool anyCreated = false;
  bool first = true;
  for (const Rect& monitor : m_services.screen.GetMonitors()) {
    CStitchWnd* window = MakePreviewWindow(first);
    first = false;
    if (window == nullptr) return anyCreated;
    if (!window->Create(kWindowBackground | kWindowVisible, monitor, 0)) {
      delete window;
      continue;
    }
    anyCreated = true;
  }
  return anyCreated;
}

void CSaverApp::ReportInBox(const std::vector<std::string>& missing) {
  ReportLine(missing, AfterUnusableDesigns::kProgramEnds);
  ShowMissingDesignFiles(missing, m_services.language, m_services.messages);
}

void CSaverApp::ReportLine(const std::vector<std::string>& missing, AfterUnusableDesigns after) {
  if (m_unusable.reportLine) m_unusable.reportLine(UnusableDesignsLine(missing, after, m_unusable));
}

}  // namespace mirabo
