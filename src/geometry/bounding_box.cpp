#include "geometry/bounding_box.h"

namespace mirabo {

void ComputeBounds(const CStitchPoint* points, BoundingBox& box) {
  BoundingBox measured;
  for (const CStitchPoint* p = points; p->attribute != kAttrEnd; ++p) {
    if (p->attribute != kAttrStitch) continue;
    if (p->x < measured.minX) measured.minX = p->x;
    if (p->y < measured.minY) measured.minY = p->y;
    if (p->x > measured.maxX) measured.maxX = p->x;
    if (p->y > measured.maxY) measured.maxY = p->y;
  }
  box = measured;
}

}  // namespace mirabo
