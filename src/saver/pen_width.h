#pragma once

#include <cstdint>

namespace mirabo {

// The width of the saver's pen for a stored PenSize: one more pixel than the
// value, computed without overflow and kept within int.
int PenWidthOf(int penSize);

// The width a line from (x0, y0) to (x1, y1) needs for a pen of `width`: the
// width itself, or for a pen wider than the window can show, the least width
// that still covers every pixel of the window from where the line lies. The
// picture is the same, and no line costs more than one about twice as wide
// as the window's diagonal (plus its distance from the window).
int VisiblePenWidth(int width, int x0, int y0, int x1, int y1, int windowWidth, int windowHeight);

}  // namespace mirabo
