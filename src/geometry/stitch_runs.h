#pragma once

#include <cstdint>
#include <vector>

#include "design/stitch_point.h"

namespace mirabo {

// Stitches drawn one after the other in one thread: a line joins each to the
// next. Jumps, colour changes and other escapes end a run, as they end the
// saver's lines.
struct StitchRun {
  int32_t first = 0;       // index of the first stitch in the point list
  int32_t count = 0;       // stitches in the run, at least two
  int32_t colorIndex = 0;  // which of the design's colours, as the saver picks it
};

// The runs of a normalised point list, in drawing order. A stitch alone
// between escapes joins nothing and makes no run. The colour index counts the
// colour changes before the run; after more changes than `colorCount`
// colours the last colour stays, and a design without colours keeps index 0.
std::vector<StitchRun> FindStitchRuns(const CStitchPoint* points, int32_t colorCount);

}  // namespace mirabo
