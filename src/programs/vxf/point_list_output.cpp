/*
 * Writes a point list or a bounding box as plain text lines to a stream the caller chooses.
 */
#include "point_list_output.h"

#include <cinttypes>

namespace mirabo::vxf {

void PrintPoints(std::FILE* out, const CStitchPoint* points) {
  const CStitchPoint* p = points;
  for (;; ++p) {
    std::fprintf(out, "%" PRId32 " %" PRId32 " %u\n", p->x, p->y, static_cast<unsigned>(p->attribute));
    // Tested after printing, so a list holding only the end entry still gives one line.
    if (p->attribute == kAttrEnd) break;
  }
}

void PrintBox(std::FILE* out, const BoundingBox& box) {
  std::fprintf(out, "box %" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 "\n", box.minX, box.maxY, box.maxX, box.minY);
}

}  // namespace mirabo::vxf
