#include "saver/viewer_wnd.h"

#include <utility>

namespace mirabo {
namespace {

constexpr uint32_t kCharEscape = 27;

}  // namespace

std::string ViewerTitle(const std::string& designPath) {
  if (designPath.empty()) return "MiraboKun";
  const size_t slash = designPath.find_last_of("/\\");
  return "MiraboKun \u2014 " + (slash == std::string::npos ? designPath : designPath.substr(slash + 1));
}

CViewerWnd::CViewerWnd(const PlatformServices& services, std::function<void()> noDesignsLeft)
    : CStitchWnd(true, services), m_noDesignsLeft(std::move(noDesignsLeft)) {
  // Someone is there to answer the box, but a box after every OK for a file
  // that has gone would leave no way out.
  LeaveOutUnreadableDesigns();
}

bool CViewerWnd::CreateViewer(int width, int height) {
  return Create(kWindowTopLevel | kWindowVisible, Rect{0, 0, width, height}, 0);
}

int CViewerWnd::OnCreate() {
  if (CStitchWnd::OnCreate() == -1) return -1;
  // Before the window is shown, so that the window manager's frame has it at once.
  ShowTitle();
  return 0;
}

ScreenSize CViewerWnd::MonitorSize() {
  const Rect client = GetNativeWindow()->GetClientRect();
  return {client.Width(), client.Height()};
}

// What was drawn was placed for the old size: the erase starts it again.
void CViewerWnd::OnSize(int clientWidth, int clientHeight) {
  TakeMonitorSize();
  CStitchWnd::OnSize(clientWidth, clientHeight);
  // The size at creation comes before anything is drawn.
  if (!DesignPath().empty()) GetNativeWindow()->InvalidateAndErase();
}

// Unlike the full-screen window, this one is erased while a design is under
// way: when the window manager shows it after the first ticks, when another
// window uncovers it, after a resize. The logo and the caption went with the
// stitches, so the design starts again with them.
bool CViewerWnd::OnEraseBkgnd(DeviceContext& dc) {
  CStitchWnd::OnEraseBkgnd(dc);
  if (DesignUnderWay()) StartDesignAgain();
  return true;
}

void CViewerWnd::OnTimer(int id) {
  CStitchWnd::OnTimer(id);
  if (DesignPath() != m_titledFile) ShowTitle();
}

void CViewerWnd::ShowTitle() {
  // A box shown by the tick may have outlived the window.
  NativeWindow* native = GetNativeWindow();
  if (native == nullptr) return;
  m_titledFile = DesignPath();
  native->SetTitle(ViewerTitle(m_titledFile));
}

void CViewerWnd::OnChar(uint32_t character) {
  if (character != 'q' && character != 'Q' && character != kCharEscape) return;
  if (NativeWindow* native = GetNativeWindow()) native->PostClose();
}

// A box naming the last design may still be open: the program ends once it
// has been answered.
void CViewerWnd::OnNoDesignsLeft() {
  if (m_noDesignsLeft) m_noDesignsLeft();
  GetNativeWindow()->PostClose();
}

void CViewerWnd::OnDestroy() {
  if (NativeWindow* native = GetNativeWindow()) native->PostQuit();
}

// The pointer is the desktop's, as over any other window.
bool CViewerWnd::OnSetCursor() { return true; }

}  // namespace mirabo
