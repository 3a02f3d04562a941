#include "saver/saver_wnd.h"

#include <utility>

namespace mirabo {

CSaverWnd::CSaverWnd(const PlatformServices& services, std::shared_ptr<SaverWindowGroup> group)
    : CStitchWnd(true, services), m_group(group ? std::move(group) : std::make_shared<SaverWindowGroup>()) {
  m_group->Add(*this);
}

CSaverWnd::~CSaverWnd() { m_group->Remove(*this); }

bool CSaverWnd::CreateFullScreen() { return CreateFullScreen(Services().screen.GetMonitors().front()); }

bool CSaverWnd::CreateFullScreen(const Rect& monitor) {
  m_desktopRect = monitor;
  return Create(kWindowPopup | kWindowVisible, monitor, 0);
}

void CSaverWnd::Close() { m_group->CloseAll(); }

void CSaverWnd::OnDestroy() {
  m_group->Remove(*this);
  if (NativeWindow* native = GetNativeWindow()) native->PostQuit();
}

void CSaverWnd::OnMouseMove(int x, int y) {
  if (m_nFirstMouseX == -1 && m_nFirstMouseY == -1) {
    m_nFirstMouseX = x;
    m_nFirstMouseY = y;
  }
  // Distances are measured from the first position ever seen, by this window
  // or the saver of another monitor: the move that arrives when a window
  // appears under a resting pointer never closes it, and one that carries the
  // pointer onto another monitor does.
  const int64_t distance = m_group->SquaredDistanceFromFirst(int64_t{m_desktopRect.left} + x, int64_t{m_desktopRect.top} + y);
  if (distance > kMouseMoveThreshold) Close();
}

std::optional<std::pair<int32_t, int32_t>> CSaverWnd::FirstMousePosition() const {
  if (m_nFirstMouseX == -1 && m_nFirstMouseY == -1) return std::nullopt;
  return std::pair{m_nFirstMouseX, m_nFirstMouseY};
}

void CSaverWnd::OnButtonDown() { Close(); }
void CSaverWnd::OnMouseWheel() { Close(); }
void CSaverWnd::OnKeyDown() { Close(); }
void CSaverWnd::OnSysKeyDown() { Close(); }

void CSaverWnd::OnActivate(bool active, Window* other) {
  // The activation passing to the saver of another monitor is no loss.
  if (!active && !m_group->Contains(other)) Close();
}

void CSaverWnd::OnActivateApp(bool active) {
  if (!active) Close();
}

// The windows were laid out for the monitors as they were: end as an input would.
void CSaverWnd::OnDisplayChange() { Close(); }

bool CSaverWnd::OnSysCommand(uint32_t command) {
  // Compared whole: the saver must neither restart itself nor be closed by
  // the system menu while it runs.
  return command == kSysCommandScreenSave || command == kSysCommandClose;
}

bool CSaverWnd::OnSetCursor() {
  if (NativeWindow* native = GetNativeWindow()) native->HideCursor();
  return true;
}

bool CSaverWnd::OnNcActivate(bool active) { return !active; }

}  // namespace mirabo
