#pragma once

#include "app/saver_request.h"

// The saver on each display: the backend's services built, then the shared
// start-up (saver_start.h). Each returns the program's exit status.

// `noDisplayLine`: what is said when no X display answers. -root draws
// into the root window.
int RunOnX11(mirabo::SaverRequest request, int stopDescriptor, const char* noDisplayLine);

#ifdef MIRABO_WITH_WAYLAND
namespace mirabo {
class WaylandDisplay;
}
// On a compositor already connected to; -root is the background there.
int RunOnWayland(mirabo::WaylandDisplay& display, mirabo::SaverRequest request, int stopDescriptor);
#endif
