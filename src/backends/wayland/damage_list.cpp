/*
 * Keeps a short list of clipped rectangles, none holding another, and collapses it to one bounding
 * box when a fifth is stored.
 */
#include "backends/wayland/damage_list.h"

#include <algorithm>

namespace mirabo {

namespace {

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

Rect Bounding(const Rect& a, const Rect& b) {
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

void DamageList::Add(const Rect& rect) {
  const Rect clipped{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, m_width),
                     std::min(rect.bottom, m_height)};
  // A rectangle wholly outside the surface ends up with crossed or touching edges and is dropped
  // here.
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return;
  if (std::any_of(m_rects.begin(), m_rects.end(), [&clipped](const Rect& held) { return Holds(held, clipped); })) {
    return;
  }
  std::erase_if(m_rects, [&clipped](const Rect& held) { return Holds(clipped, held); });
  m_rects.push_back(clipped);
  if (m_rects.size() <= kMaxRectangles) return;
  // The box may cover pixels that were not drawn, which costs extra copying but loses no damage.
  Rect bounds = m_rects.front();
  for (const Rect& held : m_rects) bounds = Bounding(bounds, held);
  m_rects.assign(1, bounds);
}

// The other list must not be this one, since Add changes the vector being walked.
void DamageList::AddAll(const DamageList& other) {
  for (const Rect& rect : other.m_rects) Add(rect);
}

}  // namespace mirabo
