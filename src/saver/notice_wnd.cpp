#include "saver/notice_wnd.h"

#include <algorithm>
#include <utility>

#include "saver/notice_drawing.h"

namespace mirabo {

int NoticeTicks(int timerPeriodMs) {
  const int period = std::max(10, timerPeriodMs);
  // Rounded up without adding to the period, which may be as large as an int goes.
  return std::max(1, kNoticeMilliseconds / period + (kNoticeMilliseconds % period != 0 ? 1 : 0));
}

CNoticeWnd::CNoticeWnd(const PlatformServices& services, std::vector<std::string> notice,
                       const std::vector<std::string>& designs)
    : CStitchWnd(true, services),
      m_notice(std::move(notice)),
      m_nNoticeTicksLeft(NoticeTicks(Settings().timerPeriod)),
      m_bDesignsFollow(!designs.empty()) {
  ReplaceDesignList(designs);
}

void CNoticeWnd::OnTimer(int id) {
  if (!ShowsNotice()) return CStitchWnd::OnTimer(id);
  NativeWindow* native = GetNativeWindow();
  if (!m_bNoticeDrawn) {
    DrawNotice(*native->GetClientDC(), native->GetClientRect(), m_notice);
    m_bNoticeDrawn = true;
  }
  // Cleared for the first design, which starts on the next tick.
  if (m_bDesignsFollow && --m_nNoticeTicksLeft == 0) native->InvalidateAndErase();
}

bool CNoticeWnd::OnEraseBkgnd(DeviceContext& dc) {
  m_bNoticeDrawn = false;
  return CStitchWnd::OnEraseBkgnd(dc);
}

}  // namespace mirabo
