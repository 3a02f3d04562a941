#include "saver/saver_wnd.h"

namespace mirabo {

CSaverWnd::CSaverWnd(const PlatformServices& services) : CStitchWnd(true, services) {}

bool CSaverWnd::CreateFullScreen() {
  const ScreenSize screen = m_services.screen.GetScreenSize();
  return Create(kWindowPopup | kWindowVisible, Rect{0, 0, screen.width, screen.height}, 0);
}

void CSaverWnd::Close() {
  if (NativeWindow* native = GetNativeWindow()) native->PostClose();
}

void CSaverWnd::OnDestroy() {
  if (NativeWindow* native = GetNativeWindow()) native->PostQuit();
}

void CSaverWnd::OnMouseMove(int x, int y) {
  // Distances are measured from the first position ever seen: the move that
  // arrives when the window appears under a resting pointer never closes it.
  if (m_nFirstMouseX == -1 && m_nFirstMouseY == -1) {
    m_nFirstMouseX = x;
    m_nFirstMouseY = y;
  }
  const int64_t dx = int64_t{m_nFirstMouseX} - x;
  const int64_t dy = int64_t{m_nFirstMouseY} - y;
  if (dx * dx + dy * dy > kMouseMoveThreshold) Close();
}

void CSaverWnd::OnButtonDown() { Close(); }
void CSaverWnd::OnKeyDown() { Close(); }
void CSaverWnd::OnSysKeyDown() { Close(); }

void CSaverWnd::OnActivate(bool active) {
  if (!active) Close();
}

void CSaverWnd::OnActivateApp(bool active) {
  if (!active) Close();
}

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
