#include "geometry/placement.h"

#include "geometry/round_to_int.h"

namespace mirabo {

int64_t DrawPlacementTarget(int64_t extent, int screenSize, RandomGenerator& random) {
  if (extent < screenSize) return random.RandMod(screenSize - extent);
  if (extent == screenSize) {
    // At least 1: a screen reported as 0 pixels must not divide by zero.
    const int64_t range = RoundToInt(screenSize * 0.6) > 0 ? RoundToInt(screenSize * 0.6) : 1;
    return random.RandMod(range) - (range >> 1);
  }
  const int64_t overhang = extent - screenSize;
  return random.RandMod(2 * overhang) - overhang;
}

void PlaceDesign(const BoundingBox& displayBox, ScreenSize screen, RandomGenerator& random, int32_t& offsetX,
                 int32_t& offsetY) {
  // 64-bit extents: the box of a design without stitches still holds its
  // initial values, whose difference does not fit 32 bits.
  const int64_t width = int64_t{displayBox.maxX} - displayBox.minX;
  const int64_t height = int64_t{displayBox.maxY} - displayBox.minY;
  const int64_t targetX = DrawPlacementTarget(width, screen.width, random);
  offsetX = Wrap32(targetX - displayBox.minX);
  const int64_t targetY = DrawPlacementTarget(height, screen.height, random);
  offsetY = Wrap32(targetY - displayBox.minY);
}

}  // namespace mirabo
