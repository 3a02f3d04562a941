#include "fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "polyline.h"

namespace mirabo::designgen {

namespace {

// Part of one row inside the outlines, in a frame where rows are level.
struct Span {
  int row;
  double y;
  double from;
  double to;
  bool sewn = false;
};

std::vector<std::vector<Span>> RowSpans(const std::vector<Polyline>& outlines, double spacing) {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
  for (const Polyline& outline : outlines) {
    for (const Vec2 p : outline) {
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
  }
  std::vector<std::vector<Span>> rows;
  for (int row = 0; low + spacing * (row + 0.5) < high; ++row) {
    const double y = low + spacing * (row + 0.5);
    std::vector<double> crossings;
    for (const Polyline& outline : outlines) {
      for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<Span> spans;
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Slivers narrower than a stitch hole would only pucker.
      if (crossings[i + 1] - crossings[i] >= 2) spans.push_back({row, y, crossings[i], crossings[i + 1]});
    }
    rows.push_back(spans);
  }
  return rows;
}

// Stitch points along one row: its ends, and between them a grid that shifts
// by a third of a stitch each row so the stitch ends do not line up.
std::vector<double> RowStops(const Span& span, bool forward, double stitchLength) {
  std::vector<double> stops{span.from};
  const double shift = stitchLength * (span.row % 3) / 3.0;
  const double margin = stitchLength * 0.3;
  for (double x = std::ceil((span.from - shift) / stitchLength) * stitchLength + shift; x < span.to; x += stitchLength) {
    if (x > span.from + margin && x < span.to - margin) stops.push_back(x);
  }
  stops.push_back(span.to);
  if (!forward) std::reverse(stops.begin(), stops.end());
  return stops;
}

Span* OverlappingUnsewn(std::vector<Span>& row, const Span& previous) {
  for (Span& span : row) {
    if (!span.sewn && span.from < previous.to && span.to > previous.from) return &span;
  }
  return nullptr;
}

}  // namespace

void Fill(Stitcher& stitcher, const std::vector<Polyline>& outlines, const FillStyle& style) {
  const Transform toRows = Transform::Rotate(-style.angle);
  const Transform back = Transform::Rotate(style.angle);
  std::vector<Polyline> level;
  for (const Polyline& outline : outlines) level.push_back(toRows(outline));
  std::vector<std::vector<Span>> rows = RowSpans(level, style.rowSpacing);

  for (std::vector<Span>& row : rows) {
    for (Span& first : row) {
      if (first.sewn) continue;
      // One lobe: follow overlapping spans row by row, turning at each end.
      Span* span = &first;
      bool forward = true;
      bool starting = true;
      while (span) {
        span->sewn = true;
        const std::vector<double> stops = RowStops(*span, forward, style.stitchLength);
        for (size_t i = 0; i < stops.size(); ++i) {
          const Vec2 p = back(Vec2{stops[i], span->y});
          if (starting) {
            stitcher.TravelTo(p);
            starting = false;
          } else {
            // The turn between rows follows the edge; keep it stitch-sized.
            stitcher.StitchTo(p, i == 0 ? static_cast<int>(style.stitchLength) : 127);
          }
        }
        forward = !forward;
        const size_t next = static_cast<size_t>(span->row) + 1;
        span = next < rows.size() ? OverlappingUnsewn(rows[next], *span) : nullptr;
      }
    }
  }
}

}  // namespace mirabo::designgen
