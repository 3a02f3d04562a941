/*
 * Turns the compositor's outputs into pixel rectangles, primary first; each result keeps its index
 * into the input, so the source can be found after sorting.
 */
#include "backends/wayland/output_layout.h"

#include <algorithm>
#include <tuple>

namespace mirabo {

std::vector<OutputMonitor> LayOutOutputs(const std::vector<OutputGeometry>& outputs) {
  int largestScale = 1;
  for (const OutputGeometry& output : outputs) largestScale = std::max(largestScale, output.scale);

  std::vector<OutputMonitor> monitors;
  for (size_t i = 0; i < outputs.size(); ++i) {
    const OutputGeometry& output = outputs[i];
    const int scale = std::max(1, output.scale);
    // Two outputs 1920 wide at logical 0 and 1920, with scales 1 and 2, get lefts 0 and 3840 and
    // widths 1920 and 3840.
    const int left = output.logicalX * largestScale;
    const int top = output.logicalY * largestScale;
    monitors.push_back(
        {i, Rect{left, top, left + output.logicalWidth * scale, top + output.logicalHeight * scale}});
  }
  const auto atOrigin = [&outputs](const OutputMonitor& monitor) {
    return outputs[monitor.output].logicalX == 0 && outputs[monitor.output].logicalY == 0;
  };
  std::stable_sort(monitors.begin(), monitors.end(), [&](const OutputMonitor& a, const OutputMonitor& b) {
    // False sorts before true, hence the negation.
    return std::make_tuple(!atOrigin(a), a.rect.left, a.rect.top) < std::make_tuple(!atOrigin(b), b.rect.left, b.rect.top);
  });
  return monitors;
}

}  // namespace mirabo
