#pragma once

#include <cstddef>
#include <vector>

#include "platform/rect.h"

namespace mirabo {

// Rectangles drawn on a surface, clipped to it. Past a few they merge into
// the one box bounding them: a compositor copies one larger box more cheaply
// than it walks many, and a tick draws close together.
class DamageList {
 public:
  static constexpr size_t kMaxRectangles = 4;

  DamageList() = default;
  DamageList(int width, int height) : m_width(width), m_height(height) {}

  void Add(const Rect& rect);
  void AddAll(const DamageList& other);
  void AddWhole() { Add(Rect{0, 0, m_width, m_height}); }
  void Clear() { m_rects.clear(); }
  bool Empty() const { return m_rects.empty(); }
  const std::vector<Rect>& Rects() const { return m_rects; }

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Rect> m_rects;
};

}  // namespace mirabo
