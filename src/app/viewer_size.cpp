/*
 * Scales a monitor's size down in whole numbers.
 */
#include "app/viewer_size.h"

#include <algorithm>

namespace mirabo {

ScreenSize ViewerSizeFor(ScreenSize primary) {
  // Multiplying first loses less: 800 gives 533, not 532.
  return {std::max(1, primary.width * 2 / 3), std::max(1, primary.height * 2 / 3)};
}

}  // namespace mirabo
