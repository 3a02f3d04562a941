#include "player/player_wnd.h"

#include <utility>

namespace mirabo {

CPlayerWnd::CPlayerWnd(const PlatformServices& services, std::vector<std::string> paths,
                       std::function<void()> noDesignsLeft)
    : m_services(services), m_paths(std::move(paths)), m_noDesignsLeft(std::move(noDesignsLeft)) {}

CPlayerWnd::~CPlayerWnd() = default;

bool CPlayerWnd::CreatePlayer(int width, int height) {
  return m_services.windows.CreateNativeWindow(*this, kWindowTopLevel | kWindowVisible, Rect{0, 0, width, height}, 0);
}

void CPlayerWnd::ReportUnreadableDesignsTo(std::function<void(const std::string& path, VxfReadStatus status)> report) {
  m_reportUnreadable = std::move(report);
}

int CPlayerWnd::OnCreate() { return 0; }
void CPlayerWnd::OnSize(int, int) {}
void CPlayerWnd::OnTimer(int) {}
bool CPlayerWnd::OnEraseBkgnd(DeviceContext&) { return true; }
void CPlayerWnd::OnChar(uint32_t) {}
void CPlayerWnd::OnNavigationKey(NavigationKey) {}
void CPlayerWnd::OnLeftButtonDown(int, int) {}
void CPlayerWnd::OnMouseMove(int, int) {}
void CPlayerWnd::OnLeftButtonUp(int, int) {}
void CPlayerWnd::OnDestroy() {}
void CPlayerWnd::PostNcDestroy() { DeleteWhenIdle(); }
bool CPlayerWnd::OnSetCursor() { return true; }
void CPlayerWnd::TogglePause() {}
void CPlayerWnd::Step(int32_t) {}
void CPlayerWnd::SeekTo(int32_t) {}
void CPlayerWnd::SeekToNextColorChange() {}
void CPlayerWnd::SeekToPreviousColorChange() {}
void CPlayerWnd::ChangeSpeed(bool) {}
void CPlayerWnd::ShowNextDesign() {}
void CPlayerWnd::ShowPreviousDesign() {}
void CPlayerWnd::ToggleFullScreen() {}
PlayerState CPlayerWnd::State() const { return m_state; }
std::string CPlayerWnd::StatusText() const { return {}; }
const std::string& CPlayerWnd::DesignPath() const { return m_path; }

}  // namespace mirabo
