#pragma once

#include <vector>

#include "platform/rect.h"

namespace mirabo {

// A monitor as the server lists it.
struct ListedMonitor {
  Rect rect;
  bool primary = false;
};

// The monitors a saver covers, in the order it makes its windows: the primary
// first (boxes are centred on it, and its saver is the main window), the
// others in the server's order; a monitor that mirrors one before it (the same
// rectangle) once.
std::vector<Rect> OrderMonitors(std::vector<ListedMonitor> listed);

}  // namespace mirabo
