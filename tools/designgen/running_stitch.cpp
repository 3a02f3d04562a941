/*
 * Resamples a line into short steps that keep its corners, travels to the start, then sews each
 * remaining point.
 */
#include "running_stitch.h"

#include "polyline.h"

namespace mirabo::designgen {

void RunAlong(Stitcher& stitcher, const Polyline& line, double stitchLength) {
  if (line.empty()) return;
  const Polyline points = Resample(line, stitchLength);
  stitcher.TravelTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) stitcher.StitchTo(points[i]);
}

}  // namespace mirabo::designgen
