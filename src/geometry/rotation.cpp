/*
 * Turns a normalised point list into a second buffer and measures the result on the way, so a
 * showing needs just one pass over the points. The list is walked up to its end entry, which is
 * copied too, so the target needs room for as many entries as the source.
 */
#include "geometry/rotation.h"

#include <cmath>

#include "geometry/round_to_int.h"

namespace mirabo {

int DrawRotationDegrees(int rotation, RandomGenerator& random) {
  switch (rotation) {
    case 0: return 0;
    case 1: return random.Rand() % 16 - 8;
    case 2: return random.Rand() % 360 - 180;
    default: return random.Rand() % 360;
  }
}

void RotateAndMeasureDesign(const CStitchPoint* rawPoints, const BoundingBox& rawBox, int rotation,
                            RandomGenerator& random, CStitchPoint* displayPoints, BoundingBox& displayBox) {
  const CStitchPoint* source = rawPoints;
  CStitchPoint* target = displayPoints;
  BoundingBox box;
  if (rotation == 0) {
    for (; source->attribute != kAttrEnd; ++source, ++target) {
      *target = *source;
      box.Include(*target);
    }
    *target = *source;
    displayBox = box;
    return;
  }

  // Mode 0 has returned above without touching the generator; other modes use up exactly one
  // number here.
  const double theta = DrawRotationDegrees(rotation, random) * kRadiansPerDegree;
  const double sinTheta = std::sin(theta);
  const double cosTheta = std::cos(theta);
  // Half the extent rounds down (arithmetic shift), also for negative coordinates.
  const int64_t centreX = int64_t{rawBox.minX} + ((int64_t{rawBox.maxX} - rawBox.minX) >> 1);
  const int64_t centreY = int64_t{rawBox.minY} + ((int64_t{rawBox.maxY} - rawBox.minY) >> 1);

  for (; source->attribute != kAttrEnd; ++source, ++target) {
    const auto dx = static_cast<double>(source->x - centreX);
    const auto dy = static_cast<double>(source->y - centreY);
    const double turnedX = dx * cosTheta + dy * sinTheta;
    // The screen's y grows downward, hence these signs: at 90 degrees the offset (10, 0) becomes
    // (0, -10), straight up.
    const double turnedY = dy * cosTheta - dx * sinTheta;
    // The offset is rounded before the whole-number centre is added, so halves round away from the
    // centre, not from zero.
    target->SetPoint(Wrap32(RoundToInt(turnedX) + centreX), Wrap32(RoundToInt(turnedY) + centreY),
                     source->attribute);
    box.Include(*target);
  }
  *target = *source;
  displayBox = box;
}

void RotateDesign(const CStitchPoint* rawPoints, const BoundingBox& rawBox, int rotation, RandomGenerator& random,
                  CStitchPoint* displayPoints) {
  BoundingBox unused;
  RotateAndMeasureDesign(rawPoints, rawBox, rotation, random, displayPoints, unused);
}

}  // namespace mirabo
