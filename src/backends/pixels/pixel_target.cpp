/*
 * Both functions rewrite the caller's values in place, even when they return false.
 */
#include "backends/pixels/pixel_target.h"

#include <algorithm>

namespace mirabo {

bool ClipSpan(int64_t& start, int64_t& length, int64_t limit) {
  int64_t end = start + length;
  start = std::max<int64_t>(start, 0);
  end = std::min(end, limit);
  length = end - start;
  return length > 0;
}

bool ClipCopyAxis(int64_t& source, int64_t& target, int64_t& length, int64_t sourceLimit, int64_t targetLimit) {
  if (source < 0) {
    // Source is negative here, so target moves forward: source -3, target 5, length 10 become 0,
    // 8, 7.
    target -= source;
    length += source;
    source = 0;
  }
  if (target < 0) {
    source -= target;
    length += target;
    target = 0;
  }
  length = std::min({length, sourceLimit - source, targetLimit - target});
  return length > 0;
}

}  // namespace mirabo
