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

}  // namespace mirabo
