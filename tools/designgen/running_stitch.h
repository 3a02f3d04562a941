#pragma once

#include "stitcher.h"

namespace mirabo::designgen {

// Gets to the line's start and sews along it in stitches of at most
// `stitchLength`, corners kept.
void RunAlong(Stitcher& stitcher, const Polyline& line, double stitchLength = 25);

}  // namespace mirabo::designgen
