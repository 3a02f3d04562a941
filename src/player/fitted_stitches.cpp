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
  m_drawn.resize(count);
  for (size_t i = 0; i < count; ++i) {
    m_x[i] = fit.X(design.x[i]);
    m_y[i] = fit.Y(design.y[i]);
    m_width[i] = i > 0 ? VisiblePenWidth(penWidth, m_x[i - 1], m_y[i - 1], m_x[i], m_y[i], clientWidth, clientHeight)
                       : penWidth;
    m_drawn[i] = design.joined[i] && !RepeatsRecentLine(design.joined, i);
  }
}

// A line drawn again over pixels that only lines of its own colour have
// touched since it was drawn changes none of them, whatever draws it: a
// design fitted small goes back and forth over the same pixels, and a third
// of the lines of the largest design at 1280 x 720 are such repeats.
bool FittedStitches::RepeatsRecentLine(const std::vector<uint8_t>& joined, size_t i) const {
  for (size_t back = 1; back <= 2 && back < i; ++back) {
    const size_t j = i - back;
    // Stitches j - 1 .. i in one run: the lines between are of its colour.
    if (!joined[j]) return false;
    if (m_x[j - 1] == m_x[i - 1] && m_y[j - 1] == m_y[i - 1] && m_x[j] == m_x[i] && m_y[j] == m_y[i] &&
        m_width[j] == m_width[i]) {
      return true;
    }
  }
  return false;
}

void FittedStitches::Draw(DeviceContext& dc, int32_t from, int32_t to) const {
  const COLORREF* color = m_design->color.data();
  for (int32_t i = from < 1 ? 1 : from; i < to; ++i) {
    if (m_drawn[static_cast<size_t>(i)]) dc.DrawLine(m_x[i - 1], m_y[i - 1], m_x[i], m_y[i], m_width[i], color[i]);
  }
}

}  // namespace mirabo
