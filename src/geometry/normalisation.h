#pragma once

#include "design/stitch_point.h"
#include "geometry/bounding_box.h"

namespace mirabo {

// Load-time normalisation of the raw buffer, in place: from the file's byte
// pairs to absolute, flipped, reduced screen pixels.

// Decodes escapes and sums the moves; the list then ends with the end entry.
// Needs the reader's end marker. An escape right before it is dropped.
void MakeAbsolute(CStitchPoint* points);

// Negates y of every stitch point: files grow upward, the screen downward.
void FlipVertical(CStitchPoint* points);

// Scales every point by `reduction` percent (reduction * 0.01, cut toward zero).
void ApplyReduction(CStitchPoint* points, int reduction);

// All of the above, then the raw box.
void NormaliseDesign(CStitchPoint* points, int reduction, BoundingBox& rawBox);

}  // namespace mirabo
