/*
 * Measures a point list into a fresh box, then replaces the caller's with it.
 */
#include "geometry/bounding_box.h"

namespace mirabo {

void ComputeBounds(const CStitchPoint* points, BoundingBox& box) {
  BoundingBox measured;
  for (const CStitchPoint* p = points; p->attribute != kAttrEnd; ++p) measured.Include(*p);
  box = measured;
}

}  // namespace mirabo
