/*
 * Prints a summary of one design file: the header numbers, each thread with its colour, the point
 * entries counted by kind, and the extent. The header and thread lines come straight from the
 * read, while the counts and the extent come from walking the point list, so the header's stitch
 * count and the counted stitches are two separate figures. MakeAbsolute rewrites the points in
 * place and has to come before ComputeBounds for the extent to be one of positions.
 */
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "arguments.h"
#include "commands.h"
#include "design/thread_color_table.h"
#include "design_file.h"
#include "geometry/bounding_box.h"
#include "geometry/normalisation.h"

namespace mirabo::vxf {

int RunInfo(const std::vector<std::string>& words) {
  Arguments args("info", words, {});
  args.ExpectPositional({"a design file"});
  if (!args.ok()) return args.ReportMistake();

  std::vector<CStitchPoint> points(kPointCapacity);
  VxfReadResult read;
  if (!ReadDesignFile(args.positional()[0], points.data(), read)) return kExitFailure;

  std::printf("stitch data offset: %" PRId32 "\n", read.header.stitchDataOffset);
  std::printf("colour count: %" PRId32 "\n", read.header.colorCount);
  std::printf("stitch count: %" PRId32 "\n", read.header.stitchCount);
  const CThreadColorTable colorTable;
  for (int32_t i = 0; i < read.header.colorCount; ++i) {
    const COLORREF color = colorTable.LookupThreadColor(read.threads[i]);
    std::printf("thread %" PRId32 ": %" PRId32 " (%u, %u, %u)\n", i + 1, read.threads[i], RedOf(color),
                GreenOf(color), BlueOf(color));
  }

  // Counted in file units: absolute positions, neither flipped nor scaled.
  MakeAbsolute(points.data());
  int stitches = 0, colorChanges = 0, jumps = 0, otherEscapes = 0;
  // The end entry is the only thing that stops this walk; it is not counted.
  for (const CStitchPoint* p = points.data(); p->attribute != kAttrEnd; ++p) {
    switch (p->attribute) {
      case kAttrStitch: ++stitches; break;
      case kAttrColorChange: ++colorChanges; break;
      case kAttrJump: ++jumps; break;
      default: ++otherEscapes; break;
    }
  }
  std::printf("stitches: %d\n", stitches);
  std::printf("colour changes: %d\n", colorChanges);
  std::printf("jumps: %d\n", jumps);
  std::printf("other escapes: %d\n", otherEscapes);

  BoundingBox box;
  ComputeBounds(points.data(), box);
  if (box.IsEmpty()) {
    std::printf("extent: none\n");
  } else {
    // Widened before subtracting, because two int32 values can lie further apart than int32 holds:
    // 2000000000 - (-2000000000) is 4000000000.
    std::printf("extent: %" PRId64 " x %" PRId64 "\n", int64_t{box.maxX} - box.minX, int64_t{box.maxY} - box.minY);
  }
  return kExitOk;
}

}  // namespace mirabo::vxf
