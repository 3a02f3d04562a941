#include "player/fitted_stitches.h"

#include "player/player_layout.h"
#include "saver/pen_width.h"

namespace mirabo {

void FittedStitches::Fit(const PlayedDesign& design, const Rect& picture, int penWidth, int clientWidth,
                         int clientHeight) {
  m_design = &design;
  const PictureFit fit = FitBox(design.box, picture);
  const size_t count = design.x.size();
  m_x.resize(count);
  m_y.resize(count);
  m_width.resize(count);
  for (size_t i = 0; i < count; ++i) {
    m_x[i] = fit.X(design.x[i]);
    m_y[i] = fit.Y(design.y[i]);
    m_width[i] = i > 0 ? VisiblePenWidth(penWidth, m_x[i - 1], m_y[i - 1], m_x[i], m_y[i], clientWidth, clientHeight)
                       : penWidth;
  }
}

void FittedStitches::Draw(DeviceContext& dc, int32_t from, int32_t to) const {
  const uint8_t* joined = m_design->joined.data();
  const COLORREF* color = m_design->color.data();
  for (int32_t i = from < 1 ? 1 : from; i < to; ++i) {
    if (joined[i]) dc.DrawLine(m_x[i - 1], m_y[i - 1], m_x[i], m_y[i], m_width[i], color[i]);
  }
}

}  // namespace mirabo
