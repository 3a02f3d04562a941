#pragma once

#include <cstdio>

#include "design/stitch_point.h"
#include "geometry/bounding_box.h"

namespace mirabo::vxf {

// "X Y ATTR" lines up to and including the end entry.
void PrintPoints(std::FILE* out, const CStitchPoint* points);
// "box MINX MAXY MAXX MINY".
void PrintBox(std::FILE* out, const BoundingBox& box);

}  // namespace mirabo::vxf
