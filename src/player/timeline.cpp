/*
 * Maps stitch positions to pixels and back, and paints the band from that mapping. Segment edges
 * and the position marker both come from TimelineX, so they round alike. Nothing is kept between
 * calls: DrawTimeline repaints the whole band from its arguments, later fills covering earlier
 * ones.
 */
#include "player/timeline.h"

#include <algorithm>

namespace mirabo {

int TimelineX(int32_t position, int32_t stitchCount, const Rect& bar) {
  if (stitchCount <= 0) return bar.left;
  // Widened to 64 bits before multiplying, since width times position can exceed an int. The
  // division truncates: 100 pixels and 3 stitches put position 2 at 66.
  return bar.left + static_cast<int>(int64_t{bar.Width()} * position / stitchCount);
}

int32_t TimelinePosition(int x, int32_t stitchCount, const Rect& bar) {
  if (stitchCount <= 0 || bar.Width() <= 0) return 0;
  // A drag past either end of the bar gives 0 or stitchCount.
  const int64_t along = std::clamp(x - bar.left, 0, bar.Width());
  // Rounded to the nearest: a click on a position's own x finds it.
  return static_cast<int32_t>((along * stitchCount + bar.Width() / 2) / bar.Width());
}

std::vector<TimelineSegment> TimelineSegments(std::span<const ColorBlock> blocks, int32_t stitchCount,
                                              const Rect& bar) {
  std::vector<TimelineSegment> segments;
  segments.reserve(blocks.size());
  for (const ColorBlock& block : blocks) {
    // The end is computed as the next block's start is, so rounding leaves no gap between
    // consecutive blocks.
    segments.push_back({TimelineX(block.first, stitchCount, bar),
                        TimelineX(block.first + block.count, stitchCount, bar), block.color});
  }
  return segments;
}

void DrawTimeline(DeviceContext& dc, std::span<const ColorBlock> blocks, int32_t stitchCount, int32_t position,
                  const Rect& bar, const Rect& band, COLORREF background) {
  dc.FillSolidRect(band.left, band.top, band.Width(), band.Height(), background);
  const std::vector<TimelineSegment> segments = TimelineSegments(blocks, stitchCount, bar);
  for (const TimelineSegment& segment : segments) {
    dc.FillSolidRect(segment.left, bar.top, segment.right - segment.left, bar.Height(), segment.color);
  }
  for (size_t i = 1; i < segments.size(); ++i) {
    dc.FillSolidRect(segments[i].left, bar.top, 1, bar.Height(), kTimelineMarkColor);
  }
  if (stitchCount <= 0) return;
  // Two pixels wide, reaching over the bar into the band; kept inside the band at the ends.
  const int x = std::clamp(TimelineX(position, stitchCount, bar) - 1, band.left, band.right - 2);
  dc.FillSolidRect(x, band.top, 2, band.Height(), kTimelineMarkColor);
}

}  // namespace mirabo
