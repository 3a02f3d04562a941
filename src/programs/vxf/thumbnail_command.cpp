// vxf thumbnail: a small picture of a design for file managers.
#include <cstdio>
#include <string>
#include <vector>

#include "arguments.h"
#include "backends/cairo/png_writer.h"
#include "backends/cairo/thumbnail_picture.h"
#include "backends/posix/in_place_file_writing.h"
#include "backends/posix/printable_name.h"
#include "commands.h"
#include "design/thread_color_table.h"
#include "design_file.h"
#include "geometry/normalisation.h"
#include "geometry/stitch_runs.h"

namespace mirabo::vxf {
namespace {

// The design as the saver reads it, at full size: its lines in thread colours.
LineDrawing DesignLines(const CStitchPoint* points, const VxfReadResult& read, const BoundingBox& box) {
  const CThreadColorTable colorTable;
  std::vector<COLORREF> colors;
  for (int32_t i = 0; i < read.header.colorCount; ++i) colors.push_back(colorTable.LookupThreadColor(read.threads[i]));
  // A design without colours is drawn in the colour the saver starts with.
  if (colors.empty()) colors.push_back(colorTable.LookupThreadColor(0));
  LineDrawing drawing;
  drawing.minX = box.minX;
  drawing.minY = box.minY;
  drawing.maxX = box.maxX;
  drawing.maxY = box.maxY;
  for (const StitchRun& run : FindStitchRuns(points, read.header.colorCount)) {
    drawing.polylines.push_back({colors[run.colorIndex], drawing.points.size(), static_cast<size_t>(run.count)});
    for (int32_t i = run.first; i < run.first + run.count; ++i) drawing.points.push_back({points[i].x, points[i].y});
  }
  return drawing;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The whole PNG in memory before any file is touched; empty when the
// picture could not be made.
std::string EncodePng(cairo_surface_t* picture) {
  std::string png;
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_write_to_png_stream(picture, AppendToString, &png) != CAIRO_STATUS_SUCCESS) {
    png.clear();
  }
  return png;
}

}  // namespace

int RunThumbnail(const std::vector<std::string>& words) {
  Arguments args("thumbnail", words, {"size"});
  const int32_t size = args.Int("size", 256, kSmallestThumbnail, kLargestThumbnail);
  args.ExpectPositional({"a design file", "an output file OUT.png"});
  if (!args.ok()) return args.ReportMistake();
  const std::string& design = args.positional()[0];
  const std::string& output = args.positional()[1];

  std::vector<CStitchPoint> points(kPointCapacity);
  VxfReadResult read;
  if (!ReadDesignFile(design, points.data(), read)) return kExitFailure;
  BoundingBox box;
  NormaliseDesign(points.data(), 100, box);
  const LineDrawing drawing = DesignLines(points.data(), read, box);
  // Refused rather than drawn empty: the file manager then shows the type's icon.
  if (drawing.polylines.empty()) {
    std::fprintf(stderr, "vxf: %s: the design has no stitch to draw\n", PrintableName(design).c_str());
    return kExitFailure;
  }

  const SurfaceHandle picture = DrawThumbnail(drawing, size);
  std::string reason;
  // A file that exists is written in place: a thumbnail service creates
  // it and reads the picture back through the descriptor it holds.
  const std::string png = EncodePng(picture.get());
  const InPlaceWrite inPlace =
      png.empty() ? InPlaceWrite::kNoSuchFile : WriteIntoExistingFile(output, png, reason);
  if (inPlace == InPlaceWrite::kFailed) {
    std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(output).c_str(), reason.c_str());
    return kExitFailure;
  }
  // A new file appears whole, by rename. A picture that could not be made
  // goes this way too: WritePng names why, and touches no file.
  if (inPlace == InPlaceWrite::kNoSuchFile && !WritePng(picture.get(), output, reason)) {
    std::fprintf(stderr, "vxf: %s: %s\n", PrintableName(output).c_str(), reason.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace mirabo::vxf
