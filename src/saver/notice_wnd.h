#pragma once

#include <string>
#include <vector>

#include "saver/stitch_wnd.h"

namespace mirabo {

// How long the message stays before the designs take over.
inline constexpr int kNoticeMilliseconds = 5000;

// Ticks of the drawing timer that make up kNoticeMilliseconds, at least one.
// A period under 10 ms runs at 10 ms, as the platforms' timers do.
int NoticeTicks(int timerPeriodMs);

// The drawing window when the designs the settings name give nothing to show
// and nobody could answer a box: it draws a message for kNoticeMilliseconds,
// clears, and goes on with other designs through the usual cycle. A message
// without designs to follow stays.
class CNoticeWnd : public CStitchWnd {
 public:
  // `designs` (twenty at most are taken) replace the settings' list.
  CNoticeWnd(const PlatformServices& services, std::vector<std::string> notice,
             const std::vector<std::string>& designs);

  void OnTimer(int id) override;
  bool OnEraseBkgnd(DeviceContext& dc) override;

  bool ShowsNotice() const { return m_nNoticeTicksLeft > 0; }

 private:
  std::vector<std::string> m_notice;
  int m_nNoticeTicksLeft;
  bool m_bDesignsFollow;
  // Drawn on the next tick when false: at first, and after every erase.
  bool m_bNoticeDrawn = false;
};

}  // namespace mirabo
