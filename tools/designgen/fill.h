#pragma once

#include "stitcher.h"

namespace mirabo::designgen {

struct FillStyle {
  double angle = 0;          // direction of the rows, radians
  double rowSpacing = 4;
  double stitchLength = 30;
};

// Covers the area inside the closed outlines (even-odd, so an inner outline
// makes a hole) with back-and-forth rows whose stitches are staggered like
// bricks. Where the rows split around a notch, each lobe is sewn in turn.
void Fill(Stitcher& stitcher, const std::vector<Polyline>& outlines, const FillStyle& style);

}  // namespace mirabo::designgen
