#include "geometry/normalisation.h"

#include "geometry/round_to_int.h"

namespace mirabo {
namespace {

int32_t SignedMove(int32_t byte) { return byte < 128 ? byte : byte - 256; }

bool IsEndMarker(const CStitchPoint& p) { return p.x == kEndMarkerX && p.y == kEndMarkerY; }

void FlipPoint(CStitchPoint& p) {
  if (p.attribute == kAttrStitch) p.y = Wrap32(-int64_t{p.y});
}

// A product with reduction * 0.01, not a division by 100: the two differ in
// the last bit for some percentages, and that moves points by a pixel.
double ReductionFactor(int reduction) { return reduction * 0.01; }

void ReducePoint(CStitchPoint& p, double factor) {
  p.x = TruncateToInt(p.x * factor);
  p.y = TruncateToInt(p.y * factor);
}

}  // namespace

void MakeAbsolute(CStitchPoint* points) {
  int32_t sumX = 0;
  int32_t sumY = 0;
  int r = 0;
  int w = 0;
  while (!IsEndMarker(points[r])) {
    uint8_t attribute = points[r].attribute;
    if (points[r].x == 128) {
      attribute = static_cast<uint8_t>(points[r].y);
      ++r;
      // The reader writes (128, 16) only as its end marker: an escape with no
      // move behind it has nothing to apply to and is dropped.
      if (IsEndMarker(points[r])) break;
    }
    sumX += SignedMove(points[r].x);
    sumY += SignedMove(points[r].y);
    points[w].SetPoint(sumX, sumY, attribute);
    ++w;
    ++r;
  }
  points[w].SetPoint(0, 0, kAttrEnd);
}

void FlipVertical(CStitchPoint* points) {
  for (CStitchPoint* p = points; p->attribute != kAttrEnd; ++p) FlipPoint(*p);
}

void ApplyReduction(CStitchPoint* points, int reduction) {
  const double factor = ReductionFactor(reduction);
  for (CStitchPoint* p = points; p->attribute != kAttrEnd; ++p) ReducePoint(*p, factor);
}

void NormaliseDesign(CStitchPoint* points, int reduction, BoundingBox& rawBox) {
  MakeAbsolute(points);
  // Flip, reduce and measure each point in one pass rather than three.
  const double factor = ReductionFactor(reduction);
  BoundingBox box;
  for (CStitchPoint* p = points; p->attribute != kAttrEnd; ++p) {
    FlipPoint(*p);
    ReducePoint(*p, factor);
    box.Include(*p);
  }
  rawBox = box;
}

}  // namespace mirabo
