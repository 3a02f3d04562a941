#include "backends/cairo/wide_line.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/surface_pixels.h"
#include "backends/pixels/pen_reach.h"

namespace mirabo {

namespace {

struct Segment {
  double x0, y0, x1, y1;
};

// Liang-Barsky: cuts the segment down to the box. Cairo's fixed-point
// coordinates overflow far off the surface, so such lines are shortened
// first; the box has room for the caps, so nothing visible changes.
bool ClipToBox(Segment& s, double left, double top, double right, double bottom) {
  const double dx = s.x1 - s.x0;
  const double dy = s.y1 - s.y0;
  double enter = 0.0;
  double leave = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x0 - left, right - s.x0, s.y0 - top, bottom - s.y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return false;
  s = {s.x0 + enter * dx, s.y0 + enter * dy, s.x0 + leave * dx, s.y0 + leave * dy};
  return true;
}

void StrokeSegment(cairo_t* cr, const Segment& segment, int width) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, segment.x0, segment.y0);
  cairo_line_to(cr, segment.x1, segment.y1);
  cairo_stroke(cr);
}

// A row of set pixels.
struct Run {
  int x;
  int y;
  int length;
};

struct Box {
  int left, top, right, bottom;
};

// The pixels a line may touch, within the given limits.
Box BoxAround(const Segment& s, int width, int minX, int minY, int maxX, int maxY) {
  return {static_cast<int>(std::max<double>(minX, std::floor(std::min(s.x0, s.x1) - width))),
          static_cast<int>(std::max<double>(minY, std::floor(std::min(s.y0, s.y1) - width))),
          static_cast<int>(std::min<double>(maxX, std::ceil(std::max(s.x0, s.x1) + width))),
          static_cast<int>(std::min<double>(maxY, std::ceil(std::max(s.y0, s.y1) + width)))};
}

// The set pixels of the first `columns` x `rows` of a mask, as runs moved by
// (left, top).
void ReadRuns(cairo_surface_t* mask, int columns, int rows, int left, int top, std::vector<Run>& runs) {
  const unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < rows; ++y) {
    const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < columns;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < columns && row[x] != 0) ++x;
      runs.push_back({left + start, top + y, x - start});
    }
  }
}

// The line rasterised by cairo's image backend into a mask over the box,
// moved by whole pixels, so its pixels are those an image would get; read
// back as runs in the coordinates of the line.
std::vector<Run> Rasterise(const Segment& segment, int width, const Box& box) {
  std::vector<Run> runs;
  if (box.right <= box.left || box.bottom <= box.top) return runs;
  const int columns = box.right - box.left;
  const int rows = box.bottom - box.top;
  SurfaceHandle mask(cairo_image_surface_create(CAIRO_FORMAT_A8, columns, rows));
  {
    ContextHandle cr(cairo_create(mask.get()));
    cairo_translate(cr.get(), -box.left, -box.top);
    StrokeSegment(cr.get(), segment, width);
  }
  cairo_surface_flush(mask.get());
  ReadRuns(mask.get(), columns, rows, box.left, box.top, runs);
  return runs;
}

// Steps longer than this, and pens wider, are rare and drawn without the
// cache. A cached step is rasterised whole, so an unbounded pen width (a stored
// setting) would ask for a mask larger than any surface.
constexpr int64_t kLongestCachedStep = 64;
constexpr int kWidestCachedPen = 64;
constexpr size_t kCachedSteps = 4096;

// Rasterises the steps the cache misses, into one mask and with one context
// kept for the program's life: making them anew was a good part of a miss.
// The mask holds the box of the longest step with the widest pen.
class StepRasteriser {
 public:
  StepRasteriser()
      : m_mask(cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide)), m_cr(cairo_create(m_mask.get())) {}

  // The runs of the line from (0, 0) by (dx, dy), as Rasterise gives them.
  std::vector<Run> Runs(int dx, int dy, int width) {
    const Segment step{0.5, 0.5, dx + 0.5, dy + 0.5};
    const Box box = BoxAround(step, width, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    if (cairo_surface_status(m_mask.get()) != CAIRO_STATUS_SUCCESS) return Rasterise(step, width, box);
    const int columns = box.right - box.left;
    const int rows = box.bottom - box.top;
    cairo_surface_flush(m_mask.get());
    unsigned char* data = cairo_image_surface_get_data(m_mask.get());
    const int stride = cairo_image_surface_get_stride(m_mask.get());
    for (int y = 0; y < rows; ++y) std::memset(data + static_cast<ptrdiff_t>(y) * stride, 0, columns);
    cairo_surface_mark_dirty(m_mask.get());

    cairo_identity_matrix(m_cr.get());
    cairo_translate(m_cr.get(), -box.left, -box.top);
    StrokeSegment(m_cr.get(), step, width);
    cairo_surface_flush(m_mask.get());
    std::vector<Run> runs;
    ReadRuns(m_mask.get(), columns, rows, box.left, box.top, runs);
    return runs;
  }

 private:
  static constexpr int kSide = static_cast<int>(kLongestCachedStep) + 2 * kWidestCachedPen + 2;

  SurfaceHandle m_mask;
  ContextHandle m_cr;
};

// The runs of a line from (0, 0) by (dx, dy), kept for the next line with the
// same step and width. The program draws on one thread.
const std::vector<Run>& CachedRuns(int dx, int dy, int width) {
  static std::unordered_map<uint64_t, std::vector<Run>> cache;
  static StepRasteriser rasteriser;
  const uint64_t key = (uint64_t{static_cast<uint16_t>(dx)} << 32) | (uint64_t{static_cast<uint16_t>(dy)} << 16) |
                       static_cast<uint16_t>(width);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  if (cache.size() >= kCachedSteps) cache.clear();
  return cache.emplace(key, rasteriser.Runs(dx, dy, width)).first->second;
}

}  // namespace

void DrawWideLine(cairo_surface_t* image, SurfaceExtent extent, int x0, int y0, int x1, int y1, int width,
                  COLORREF color) {
  const double margin = width;
  Segment segment{x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5};
  const PenReach reach = ReachOfPen(segment.x0, segment.y0, segment.x1, segment.y1, width, extent);
  if (SettledByReach(reach, width)) {
    SurfacePixels pixels(image);
    DrawSettledLine(pixels, reach, segment.x0, segment.y0, segment.x1, segment.y1, width, PixelOf(color));
    return;
  }
  if (!ClipToBox(segment, -margin, -margin, extent.width + margin, extent.height + margin)) return;
  ContextHandle cr(cairo_create(image));
  cairo_set_source_rgb(cr.get(), RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
  StrokeSegment(cr.get(), segment, width);
}

void DrawWideLineRuns(PixelTarget& pixels, int x0, int y0, int x1, int y1, int width, COLORREF color) {
  const double margin = width;
  Segment segment{x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5};
  const uint32_t pixel = PixelOf(color);
  const PenReach reach = ReachOfPen(segment.x0, segment.y0, segment.x1, segment.y1, width,
                                    SurfaceExtent{pixels.Width(), pixels.Height()});
  if (SettledByReach(reach, width)) {
    DrawSettledLine(pixels, reach, segment.x0, segment.y0, segment.x1, segment.y1, width, pixel);
    return;
  }
  const Segment whole = segment;
  if (!ClipToBox(segment, -margin, -margin, pixels.Width() + margin, pixels.Height() + margin)) return;

  const int64_t dx = int64_t{x1} - x0;
  const int64_t dy = int64_t{y1} - y0;
  const bool clipped = segment.x0 != whole.x0 || segment.y0 != whole.y0 || segment.x1 != whole.x1 ||
                       segment.y1 != whole.y1;
  if (!clipped && std::abs(dx) <= kLongestCachedStep && std::abs(dy) <= kLongestCachedStep &&
      width <= kWidestCachedPen) {
    // Stitches repeat their steps: most lines are one already rasterised,
    // moved by whole pixels. A step and its reverse share one entry: cairo
    // strokes a segment the same both ways (checked for every cached step and
    // width, and by a test), so the line from the start by -d is the line
    // from the end by d.
    const bool reversed = dy < 0 || (dy == 0 && dx < 0);
    const int originX = reversed ? x1 : x0;
    const int originY = reversed ? y1 : y0;
    const auto stepX = static_cast<int>(reversed ? -dx : dx);
    const auto stepY = static_cast<int>(reversed ? -dy : dy);
    for (const Run& run : CachedRuns(stepX, stepY, width)) {
      pixels.FillRect(originX + run.x, originY + run.y, run.length, 1, pixel);
    }
    return;
  }
  const Box box = BoxAround(segment, width, 0, 0, pixels.Width(), pixels.Height());
  for (const Run& run : Rasterise(segment, width, box)) pixels.FillRect(run.x, run.y, run.length, 1, pixel);
}

}  // namespace mirabo
