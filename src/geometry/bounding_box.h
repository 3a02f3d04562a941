#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "design/stitch_point.h"

namespace mirabo {

// Extent of the stitch points (attribute 0) of a point list. With y growing
// downward, minY is the upper edge on the screen.
struct BoundingBox {
  int32_t minX = std::numeric_limits<int32_t>::max();
  int32_t maxY = std::numeric_limits<int32_t>::min();
  int32_t maxX = std::numeric_limits<int32_t>::min();
  int32_t minY = std::numeric_limits<int32_t>::max();

  // True when no stitch point was measured: the initial values stand.
  bool IsEmpty() const { return minX > maxX; }

  // Widens the box by a point if it is a stitch.
  void Include(const CStitchPoint& p) {
    if (p.attribute != kAttrStitch) return;
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
};

// The box of the stitch points before the first end entry.
void ComputeBounds(const CStitchPoint* points, BoundingBox& box);

}  // namespace mirabo
