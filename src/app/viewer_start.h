#pragma once

#include <functional>

#include "platform/platform_services.h"

namespace mirabo {

// Opens the viewer window at the given client size on the design list of
// the settings (which the program has already filled with the files it was
// given). When not one design of the list can be read it names each with
// the reason in a box and opens nothing: false. Also false when the window
// cannot be made. `noDesignsLeft` runs if the window later closes because
// none of its designs can be read any more.
bool StartViewer(const PlatformServices& services, int width, int height, std::function<void()> noDesignsLeft = {});

}  // namespace mirabo
