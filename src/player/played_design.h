#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/stitch_point.h"
#include "design/vxf_reader.h"
#include "geometry/bounding_box.h"
#include "platform/colorref.h"
#include "platform/input_file.h"

namespace mirabo {

// Stitches between two colour changes, in one thread colour.
struct ColorBlock {
  int32_t first = 0;  // index of its first stitch
  int32_t count = 0;  // at least one
  COLORREF color = 0;
};

// A design as the player steps through it: its stitches alone, in order,
// each with what drawing it needs. Stitch i is joined to stitch i - 1 by a
// line when they were two stitch points in a row (no jump, colour change or
// escape between them), drawn in stitch i's colour.
struct PlayedDesign {
  std::vector<int32_t> x;  // at full size, y growing downward
  std::vector<int32_t> y;
  std::vector<uint8_t> joined;
  std::vector<COLORREF> color;
  std::vector<ColorBlock> blocks;  // in order, covering every stitch
  BoundingBox box;

  int32_t StitchCount() const { return static_cast<int32_t>(x.size()); }
  void Clear();
};

// Takes the stitches of a normalised point list (ending with its end entry)
// and the design's colours (`colorCount` of them; none: the unknown thread's).
// The colour follows the count of colour changes before a stitch; after more
// changes than colours the last stays. A change with no stitch before the
// next one makes no block.
void TakeStitches(const CStitchPoint* points, const COLORREF* colors, int32_t colorCount, PlayedDesign& design);

// Reads the design at `path` as the saver reads it, at full size, into
// `design` through `rawPoints` (kPointCapacity entries); the reader's status.
// A design refused leaves `design` as it was.
VxfReadStatus ReadPlayedDesign(FileOpener& files, const std::string& path, CStitchPoint* rawPoints,
                               PlayedDesign& design);

}  // namespace mirabo
