#pragma once

#include <cstdint>

#include "design/stitch_point.h"
#include "geometry/bounding_box.h"
#include "platform/random_generator.h"
#include "platform/screen_metrics.h"

namespace mirabo {

// Moves the stitch points (attribute 0) by the offsets; colour changes and
// jumps keep their coordinates, which are never drawn.
void MoveStitches(CStitchPoint* points, int32_t offsetX, int32_t offsetY);

// One showing of a normalised design: turn it into the display buffer, measure
// it, place it on the screen and move it there.
void PrepareShowing(const CStitchPoint* rawPoints, const BoundingBox& rawBox, int rotation, ScreenSize screen,
                    RandomGenerator& random, CStitchPoint* displayPoints, BoundingBox& displayBox, int32_t& offsetX,
                    int32_t& offsetY);

}  // namespace mirabo
