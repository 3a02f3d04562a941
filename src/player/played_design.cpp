/*
 * Turns a design file into the flat lists of stitches the player draws from. ReadPlayedDesign
 * reads and normalises the raw points, looks up a colour for each thread and hands both to
 * TakeStitches, which drops the entries that are not stitches and groups the rest into colour
 * blocks.
 */
#include "player/played_design.h"

#include <algorithm>
#include <memory>

#include "design/thread_color_table.h"
#include "design/vxf_format.h"
#include "geometry/normalisation.h"

namespace mirabo {

void PlayedDesign::Clear() {
  x.clear();
  y.clear();
  joined.clear();
  color.clear();
  blocks.clear();
  box = BoundingBox{};
}

void TakeStitches(const CStitchPoint* points, const COLORREF* colors, int32_t colorCount, PlayedDesign& design) {
  design.Clear();
  const COLORREF unknownThread = CThreadColorTable().LookupThreadColor(0);
  const int32_t lastColor = std::max(colorCount, int32_t{1}) - 1;
  int32_t colorIndex = 0;
  bool blockOpen = false;
  for (int32_t i = 0; points[i].attribute != kAttrEnd; ++i) {
    const CStitchPoint& point = points[i];
    if (point.attribute != kAttrStitch) {
      if (point.attribute == kAttrColorChange) {
        blockOpen = false;
        // With two colours the index stops at 1, however many changes follow. Two changes in a row
        // move it twice, so a colour can be passed over.
        if (colorIndex < lastColor) ++colorIndex;
      }
      continue;
    }
    const COLORREF color = colorCount > 0 ? colors[colorIndex] : unknownThread;
    if (!blockOpen) {
      // StitchCount is read before this stitch is added, so it is the stitch's own index.
      design.blocks.push_back({design.StitchCount(), 0, color});
      blockOpen = true;
    }
    ++design.blocks.back().count;
    design.x.push_back(point.x);
    design.y.push_back(point.y);
    // The raw entry just before decides, not the last stitch kept, so a jump between two stitches
    // leaves them unjoined.
    design.joined.push_back(i > 0 && points[i - 1].attribute == kAttrStitch ? 1 : 0);
    design.color.push_back(color);
    design.box.Include(point);
  }
}

VxfReadStatus ReadPlayedDesign(FileOpener& files, const std::string& path, CStitchPoint* rawPoints,
                               PlayedDesign& design) {
  const std::unique_ptr<InputFile> file = files.OpenForReading(path);
  if (!file) return VxfReadStatus::kCannotOpen;
  const VxfReadResult read = ReadVxf(*file, rawPoints);
  if (read.status != VxfReadStatus::kOk) return read.status;
  // At full size, as a thumbnail: the player fits the design to its window.
  BoundingBox rawBox;
  NormaliseDesign(rawPoints, 100, rawBox);
  const CThreadColorTable colorTable;
  COLORREF colors[kMaxColors];
  for (int32_t i = 0; i < read.header.colorCount; ++i) colors[i] = colorTable.LookupThreadColor(read.threads[i]);
  TakeStitches(rawPoints, colors, read.header.colorCount, design);
  return VxfReadStatus::kOk;
}

}  // namespace mirabo
