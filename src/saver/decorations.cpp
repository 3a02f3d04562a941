// The background, the logo in a screen corner and the caption line.
#include <algorithm>

#include "saver/saver_texts.h"
#include "saver/stitch_wnd.h"

namespace mirabo {

bool CStitchWnd::OnEraseBkgnd(DeviceContext& dc) {
  const Rect client = GetNativeWindow()->GetClientRect();
  dc.FillSolidRect(client.left, client.top, client.Width(), client.Height(), kBackgroundColor);
  return true;
}

void CStitchWnd::PlaceLogo(int corner) {
  // The bottom margin is 40 rather than 10, which keeps the caption line free.
  const int32_t right = m_nScreenWidth - (kLogoWidth + 10);
  const int32_t bottom = m_nScreenHeight - (kLogoHeight + 40);
  switch (corner) {
    case 1: m_nLogoX = right; m_nLogoY = 10; break;
    case 2: m_nLogoX = right; m_nLogoY = bottom; break;
    case 3: m_nLogoX = 10; m_nLogoY = bottom; break;
    default: m_nLogoX = 10; m_nLogoY = 10; break;
  }
}

void CStitchWnd::DrawLogo(DeviceContext& dc) {
  // A build without the logo draws nothing here and still runs.
  dc.DrawBitmapResource(kLogoBitmapId, m_nLogoX, m_nLogoY, kLogoWidth, kLogoHeight);
}

void CStitchWnd::DrawCaption(DeviceContext& dc) {
  FontDescription font;
  font.height = -MulDiv(kCaptionPoints, dc.GetLogPixelsY(), 72);
  font.weight = kFontWeightBold;
  font.italic = true;
  font.charSet = 0;
  font.faceName = kCaptionFace;

  // The range keeps a caption of up to 300 pixels on screen; one drawn wider
  // at a high resolution narrows it by the excess, so the line is never cut
  // at the edge. A range not above 0 starts the caption at the left edge and
  // draws no random number.
  const int32_t excess = std::max(0, dc.MeasureTextWidth(kCaptionText, font) - kCaptionRoom);
  const int32_t range = m_nCaptionRange - excess;
  const int32_t x = range > 0 ? m_services.random.Rand() % range / 10 * 10 : 0;
  // The cell in the window's own colour: on a cleared window only the letters show.
  dc.DrawTextCell(x, m_nScreenHeight - 30, kCaptionText, font, kBackgroundColor);
}

}  // namespace mirabo
