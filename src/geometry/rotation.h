#pragma once

#include "design/stitch_point.h"
#include "geometry/bounding_box.h"
#include "platform/random_generator.h"

namespace mirabo {

// The degree-to-radian constant the designs have always been turned with:
// 3.14159265358979 / 180, a few units in the last place below pi / 180.
inline constexpr double kRadiansPerDegree = 0.017453292519943278;

// The angle in whole degrees for a rotation mode, drawing one random number
// unless the mode is 0: 1 gives -8..7, 2 gives -180..179, 3 and any other
// code 0..359.
int DrawRotationDegrees(int rotation, RandomGenerator& random);

// Turns the normalised raw list about the centre of the raw box into the
// display buffer, end entry included. Positive angles turn counter-clockwise
// on the screen.
void RotateDesign(const CStitchPoint* rawPoints, const BoundingBox& rawBox, int rotation, RandomGenerator& random,
                  CStitchPoint* displayPoints);

// RotateDesign, measuring the turned stitch points in the same pass.
void RotateAndMeasureDesign(const CStitchPoint* rawPoints, const BoundingBox& rawBox, int rotation,
                            RandomGenerator& random, CStitchPoint* displayPoints, BoundingBox& displayBox);

}  // namespace mirabo
