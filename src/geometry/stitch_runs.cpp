/*
 * Splits a point list into runs of neighbouring stitches in one forward pass that stops at the end
 * entry.
 */
#include "geometry/stitch_runs.h"

#include <algorithm>

namespace mirabo {

std::vector<StitchRun> FindStitchRuns(const CStitchPoint* points, int32_t colorCount) {
  const int32_t lastColor = std::max(colorCount, int32_t{1}) - 1;
  std::vector<StitchRun> runs;
  int32_t colorChanges = 0;
  int32_t i = 0;
  while (points[i].attribute != kAttrEnd) {
    if (points[i].attribute != kAttrStitch) {
      // Changes past the last colour leave it in place.
      if (points[i].attribute == kAttrColorChange && colorChanges < lastColor) ++colorChanges;
      ++i;
      continue;
    }
    const int32_t first = i;
    while (points[i].attribute == kAttrStitch) ++i;
    // For stitch, stitch, colour change, stitch, end, just {0, 2, 0} is stored; the last stitch is
    // alone.
    if (i - first >= 2) runs.push_back({first, i - first, colorChanges});
  }
  return runs;
}

}  // namespace mirabo
