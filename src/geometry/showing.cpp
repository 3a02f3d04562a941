/*
 * Prepares one showing by chaining rotation, placement and the final move over one display buffer.
 */
#include "geometry/showing.h"

#include "geometry/placement.h"
#include "geometry/rotation.h"
#include "geometry/round_to_int.h"

namespace mirabo {

void MoveStitches(CStitchPoint* points, int32_t offsetX, int32_t offsetY) {
  for (CStitchPoint* p = points; p->attribute != kAttrEnd; ++p) {
    if (p->attribute != kAttrStitch) continue;
    // The sum is taken in 64 bits because signed 32-bit overflow is undefined.
    p->x = Wrap32(int64_t{p->x} + offsetX);
    p->y = Wrap32(int64_t{p->y} + offsetY);
  }
}

void PrepareShowing(const CStitchPoint* rawPoints, const BoundingBox& rawBox, int rotation, ScreenSize screen,
                    RandomGenerator& random, CStitchPoint* displayPoints, BoundingBox& displayBox, int32_t& offsetX,
                    int32_t& offsetY) {
  // Placement needs the box measured here; displayBox keeps describing the points before the move.
  RotateAndMeasureDesign(rawPoints, rawBox, rotation, random, displayPoints, displayBox);
  PlaceDesign(displayBox, screen, random, offsetX, offsetY);
  MoveStitches(displayPoints, offsetX, offsetY);
}

}  // namespace mirabo
