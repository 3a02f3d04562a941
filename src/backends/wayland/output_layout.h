#pragma once

#include <cstddef>
#include <vector>

#include "platform/rect.h"

namespace mirabo {

// What the compositor says of an output: its place and size in the layout's
// logical coordinates, and its scale.
struct OutputGeometry {
  int logicalX = 0;
  int logicalY = 0;
  int logicalWidth = 0;
  int logicalHeight = 0;
  int scale = 1;
};

// An output as a monitor of the desktop, by its index among those given.
struct OutputMonitor {
  size_t output = 0;
  Rect rect;
};

// The outputs as monitors in pixels: each one's rectangle starts at its
// logical place times the largest scale of all (so that no two overlap
// however their scales differ) and is its logical size times its own scale.
// The primary comes first: the output at the logical origin, else the first
// by place (left to right, then top to bottom); the others follow by place,
// equals in the order given.
std::vector<OutputMonitor> LayOutOutputs(const std::vector<OutputGeometry>& outputs);

}  // namespace mirabo
