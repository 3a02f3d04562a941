#include "design_thumbnail.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "design/point_buffer.h"
#include "design/thread_color_table.h"
#include "geometry/normalisation.h"
#include "geometry/round_to_int.h"
#include "geometry/stitch_runs.h"
#include "saver/saver_texts.h"

namespace mirabo {
namespace {

// Maps design pixels onto the thumbnail: one scale for both axes, so the
// design keeps its shape, and the spare room split on both sides.
struct Fit {
  Fit(const BoundingBox& box, int width, int height) : minX(box.minX), minY(box.minY) {
    const double roomX = std::max(1, width - 2 * kThumbnailMargin);
    const double roomY = std::max(1, height - 2 * kThumbnailMargin);
    // A design one stitch wide or high is a line: the other axis sets the scale.
    const double spanX = std::max<int64_t>(1, int64_t{box.maxX} - box.minX);
    const double spanY = std::max<int64_t>(1, int64_t{box.maxY} - box.minY);
    scale = std::min(roomX / spanX, roomY / spanY);
    originX = kThumbnailMargin + (roomX - (int64_t{box.maxX} - box.minX) * scale) / 2;
    originY = kThumbnailMargin + (roomY - (int64_t{box.maxY} - box.minY) * scale) / 2;
  }
  int X(int32_t x) const { return RoundToInt(originX + (int64_t{x} - minX) * scale); }
  int Y(int32_t y) const { return RoundToInt(originY + (int64_t{y} - minY) * scale); }

  int32_t minX;
  int32_t minY;
  double scale = 1;
  double originX = 0;
  double originY = 0;
};

}  // namespace

VxfReadStatus DrawDesignThumbnail(FileOpener& files, const std::string& path, DeviceContext& dc, int width,
                                  int height) {
  const std::unique_ptr<InputFile> file = files.OpenForReading(path);
  if (!file) return VxfReadStatus::kCannotOpen;
  const PointBuffer points = MakePointBuffer();
  const VxfReadResult read = ReadVxf(*file, points.get());
  if (read.status != VxfReadStatus::kOk) return read.status;
  BoundingBox box;
  NormaliseDesign(points.get(), 100, box);

  dc.FillSolidRect(0, 0, width, height, kBackgroundColor);
  if (box.IsEmpty()) return read.status;
  const CThreadColorTable table;
  std::vector<COLORREF> colors;
  for (int32_t i = 0; i < read.header.colorCount; ++i) colors.push_back(table.LookupThreadColor(read.threads[i]));
  // A design without colours is drawn in the colour the saver starts with.
  if (colors.empty()) colors.push_back(table.LookupThreadColor(0));
  const Fit fit(box, width, height);
  for (const StitchRun& run : FindStitchRuns(points.get(), read.header.colorCount)) {
    for (int32_t i = run.first + 1; i < run.first + run.count; ++i) {
      const CStitchPoint& from = points[i - 1];
      const CStitchPoint& to = points[i];
      dc.DrawLine(fit.X(from.x), fit.Y(from.y), fit.X(to.x), fit.Y(to.y), 1, colors[run.colorIndex]);
    }
  }
  return read.status;
}

}  // namespace mirabo
