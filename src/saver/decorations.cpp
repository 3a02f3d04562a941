// The background, the logo in a screen corner and the caption line.
#include <algorithm>

#include "saver/saver_texts.h"
#include "saver/stitch_wnd.h"

namespace mirabo {

bool CStitchWnd::OnEraseBkgnd(DeviceContext& dc) {
  const Rect client = GetNativeWindow()->GetClientRect();
  const DrawingObject brush = dc.CreateSolidBrush(kBackgroundColor);
  dc.SetBrushOrigin(0, 0);
  const DrawingObject previous = dc.SelectObject(brush);
  dc.PatBlt(client.left, client.top, client.Width(), client.Height());
  dc.SelectObject(previous);
  dc.DeleteObject(brush);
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
  const DrawingObject bitmap = dc.LoadBitmapResource(kLogoBitmapId);
  if (bitmap.IsNone()) return;  // a build without the logo still runs
  const std::unique_ptr<DeviceContext> memory = dc.CreateCompatibleDC();
  const DrawingObject previous = memory->SelectObject(bitmap);
  dc.BitBlt(m_nLogoX, m_nLogoY, kLogoWidth, kLogoHeight, *memory, 0, 0);
  memory->SelectObject(previous);
  memory->DeleteObject(bitmap);
}

void CStitchWnd::DrawCaption(DeviceContext& dc) {
  FontDescription font;
  font.height = -MulDiv(kCaptionPoints, dc.GetLogPixelsY(), 72);
  font.weight = kFontWeightBold;
  font.italic = true;
  font.charSet = 0;
  font.faceName = kCaptionFace;
  const DrawingObject captionFont = dc.CreateFontObject(font);
  const DrawingObject previous = dc.SelectObject(captionFont);

  // The range keeps a caption of up to 300 pixels on screen; one drawn wider
  // at a high resolution narrows it by the excess, so the line is never cut
  // at the edge. A range not above 0 starts the caption at the left edge and
  // draws no random number.
  const int32_t excess = std::max(0, dc.GetTextWidth(kCaptionText) - kCaptionRoom);
  const int32_t range = m_nCaptionRange - excess;
  const int32_t x = range > 0 ? m_services.random.Rand() % range / 10 * 10 : 0;
  // The cell in the window's own colour: on a cleared window only the letters show.
  dc.SetBkMode(BackgroundMode::kOpaque);
  dc.SetBkColor(kBackgroundColor);
  dc.TextOutAt(x, m_nScreenHeight - 30, kCaptionText);
  dc.SelectObject(previous);
  dc.DeleteObject(captionFont);
}

}  // namespace mirabo
