#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/colorref.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "player/played_design.h"

namespace mirabo {

// One colour block's stretch of the timeline, from `left` up to `right`.
struct TimelineSegment {
  int left = 0;
  int right = 0;
  COLORREF color = 0;
};

// The colour of the ticks between blocks and of the position marker.
inline constexpr COLORREF kTimelineMarkColor = 0x00303030;

// The blocks' segments along `bar`, each as long as its share of the
// `stitchCount` stitches; together they fill the bar.
std::vector<TimelineSegment> TimelineSegments(std::span<const ColorBlock> blocks, int32_t stitchCount,
                                              const Rect& bar);
// The x of a position (0 .. stitchCount) along the bar, and back: the
// position nearest to x, within the design.
int TimelineX(int32_t position, int32_t stitchCount, const Rect& bar);
int32_t TimelinePosition(int x, int32_t stitchCount, const Rect& bar);

// Draws the whole band: the background, the segments, a tick where each
// block after the first begins, and the marker at the position.
void DrawTimeline(DeviceContext& dc, std::span<const ColorBlock> blocks, int32_t stitchCount, int32_t position,
                  const Rect& bar, const Rect& band, COLORREF background);

}  // namespace mirabo
