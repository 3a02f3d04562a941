#pragma once

#include <cstdint>

#include "geometry/bounding_box.h"
#include "platform/random_generator.h"
#include "platform/screen_metrics.h"

namespace mirabo {

// Where the box's smallest coordinate lands on one axis of `screenSize` pixels
// for a design `extent` pixels long there, drawing exactly one random number:
// wholly on screen when it fits, otherwise partly off it.
int64_t DrawPlacementTarget(int64_t extent, int screenSize, RandomGenerator& random);

// Chooses a random position for the turned design: the distance by which its
// stitch points are to be moved. x is drawn before y.
void PlaceDesign(const BoundingBox& displayBox, ScreenSize screen, RandomGenerator& random, int32_t& offsetX,
                 int32_t& offsetY);

}  // namespace mirabo
