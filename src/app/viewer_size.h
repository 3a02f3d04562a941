#pragma once

#include "platform/screen_metrics.h"

namespace mirabo {

// The viewer's first size when the command line gave none: two thirds of the
// primary monitor each way (so it suits a laptop and a 4K screen alike), at
// least one pixel. `primary` is in the units the window is sized in: pixels
// on X11, logical units on Wayland.
ScreenSize ViewerSizeFor(ScreenSize primary);

}  // namespace mirabo
