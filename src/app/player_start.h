#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/vxf_reader.h"
#include "platform/platform_services.h"

namespace mirabo {

// Opens the player's window at the given client size on `paths`, in their
// order; without paths (a menu's launcher names no file), on the settings'
// design list, which is the platform's default list when there is none. A design it cannot read goes to `reportUnreadable` when that is set
// (else the player names it in a box), and is left out; `noDesignsLeft` runs
// when none is left and the window closes. False when the window cannot be
// made.
bool StartPlayer(const PlatformServices& services, const std::vector<std::string>& paths, int width, int height,
                 std::function<void(const std::string& path, VxfReadStatus status)> reportUnreadable,
                 std::function<void()> noDesignsLeft);

}  // namespace mirabo
