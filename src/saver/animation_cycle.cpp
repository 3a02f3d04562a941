// The step that runs on every timer tick: start a design, draw it a few
// stitches at a time, hold it, pause, clear, and start the next one.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "geometry/round_to_int.h"
#include "saver/saver_texts.h"
#include "saver/stitch_wnd.h"

namespace mirabo {
namespace {

// The pause after a hold: the level drops by 3 per tick from 255 and the tick
// that takes it below 130 clears the window, 42 ticks in all.
constexpr int32_t kPauseStart = 255;
constexpr int32_t kPauseStep = 3;
constexpr int32_t kPauseClearBelow = 130;
constexpr int kCornerCount = 4;

// Fills `order` with a random permutation of 0 .. count - 1, redrawing repeats.
void ShuffleIndexes(int32_t* order, int size, int count, RandomGenerator& random) {
  std::fill(order, order + size, -1);
  for (int filled = 0; filled < count;) {
    const auto candidate = static_cast<int32_t>(random.Rand() % count);
    if (std::find(order, order + filled + 1, candidate) != order + filled + 1) continue;
    order[filled++] = candidate;
  }
}

}  // namespace

void CStitchWnd::ShufflePlayList() {
  ShuffleIndexes(m_nPlayList, kMaxDesignFiles, m_nFileCount, m_services.random);
}

void CStitchWnd::ShuffleCorners() { ShuffleIndexes(m_nCornerOrder, kCornerCount, kCornerCount, m_services.random); }

void CStitchWnd::OnTimer(int /*id*/) {
  // A tick while the error box is open would start the next design, fail
  // again and open a box over the box. The skipped design's successor starts
  // on the first tick after the box closes.
  if (*m_pErrorBoxOpen) return;
  const std::unique_ptr<DeviceContext> dc = GetNativeWindow()->GetClientDC();

  if (m_nPauseLevel != 0) {
    m_nPauseLevel -= kPauseStep;
    if (m_nPauseLevel < kPauseClearBelow) {
      m_nPauseLevel = 0;
      GetNativeWindow()->InvalidateAndErase();
    }
  } else if (m_nHoldCount != 0) {
    // A negative stored HoldTime counts down through the 32-bit wrap, as the
    // counter always has; explicitly, not by overflow.
    m_nHoldCount = Wrap32(int64_t{m_nHoldCount} - 1);
    if (m_nHoldCount == 0) {
      if (m_bPreview) {
        GetNativeWindow()->InvalidateAndErase();
      } else {
        m_nPauseLevel = kPauseStart;
      }
    }
  } else if (m_nNextPoint != 0) {
    if (DrawStitches(*dc) == 1) FinishDesign();
  } else if (m_nFileCount != 0) {
    StartNextDesign(*dc);
  }
}

void CStitchWnd::StartNextDesign(DeviceContext& dc) {
  DrawCaption(dc);
  if (!m_bPreview) {
    if (m_nCornerCount == 0) ShuffleCorners();
    PlaceLogo(m_nCornerOrder[m_nCornerCount]);
    m_nCornerCount = (m_nCornerCount + 1) % kCornerCount;
    DrawLogo(dc);
  }
  StepPlayPositionForward();
  CopyFileName(m_nPlayPos);
  if (ReadDesign() == 0) {
    ReportUnreadableDesign();
    if (m_bLeaveOutUnreadable) LeaveOutCurrentDesign();
    return;
  }
  PrepareShowing();
  if (DrawStitches(dc) == 1) FinishDesign();
}

// Past the list's last entry a round ends: the next begins in a new order.
void CStitchWnd::StepPlayPositionForward() {
  if (m_nPlayPos == m_nFileCount - 1) {
    ShufflePlayList();
    m_nPlayPos = 0;
  } else {
    ++m_nPlayPos;
  }
}

// Back from a round's first entry is its last, so the forward step that
// follows shuffles: there the design started again may be another.
void CStitchWnd::StepPlayPositionBack() { m_nPlayPos = m_nPlayPos == 0 ? m_nFileCount - 1 : m_nPlayPos - 1; }

bool CStitchWnd::DesignUnderWay() const { return m_nNextPoint != 0 || m_nHoldCount != 0 || m_nPauseLevel != 0; }

void CStitchWnd::StartDesignAgain() {
  m_nNextPoint = 0;
  m_nColorIndex = 0;
  m_nHoldCount = 0;
  m_nPauseLevel = 0;
  StepPlayPositionBack();
}

void CStitchWnd::FinishDesign() {
  m_nHoldCount = m_nHoldTime;
  m_nNextPoint = 0;
  m_nColorIndex = 0;
}

// The others keep their order in the list and the round; the step back
// makes the next start take the one that followed (from a round's first
// entry: a new round).
void CStitchWnd::LeaveOutCurrentDesign() {
  const int32_t entry = m_nPlayList[m_nPlayPos];
  std::move(m_strFiles.begin() + entry + 1, m_strFiles.begin() + m_nFileCount, m_strFiles.begin() + entry);
  m_strFiles[static_cast<size_t>(m_nFileCount - 1)].clear();
  std::copy(m_nPlayList + m_nPlayPos + 1, m_nPlayList + m_nFileCount, m_nPlayList + m_nPlayPos);
  --m_nFileCount;
  m_nPlayList[m_nFileCount] = -1;
  for (int32_t i = 0; i < m_nFileCount; ++i) {
    if (m_nPlayList[i] > entry) --m_nPlayList[i];
  }
  StepPlayPositionBack();
  GetNativeWindow()->InvalidateAndErase();
  if (m_nFileCount == 0) OnNoDesignsLeft();
}

void CStitchWnd::ReportUnreadableDesignsTo(std::function<void(const std::string&, VxfReadStatus)> report) {
  m_reportUnreadable = std::move(report);
  LeaveOutUnreadableDesigns();
}

void CStitchWnd::ReportUnreadableDesign() {
  if (m_reportUnreadable) {
    m_reportUnreadable(m_szFileName, m_readStatus);
    return;
  }
  const char* heading = UnreadableDesignHeading(m_readStatus, m_services.language);
  // The box may be closed after the window has gone (the platform's loop
  // serves it on its own): then the flag has gone too, and nothing is left to
  // clear.
  *m_pErrorBoxOpen = true;
  m_services.messages.ShowMessage(heading + m_szFileName, MessageIcon::kError,
                                  [open = std::weak_ptr<bool>(m_pErrorBoxOpen)] {
                                    if (const std::shared_ptr<bool> flag = open.lock()) *flag = false;
                                  });
}

}  // namespace mirabo
