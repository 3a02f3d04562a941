#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/rect.h"

namespace mirabo {

// The monitors of `screen`, the primary first: RandR's monitors
// where the server has them (1.5 and later), else Xinerama's heads, else the
// whole screen as one.
std::vector<Rect> QueryMonitors(Display* display, int screen);

}  // namespace mirabo
