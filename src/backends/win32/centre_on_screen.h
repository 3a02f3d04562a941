#pragma once

#include "backends/win32/windows_api.h"

namespace mirabo {

// Moves a top-level window to the middle of the screen, keeping its size:
// where a dialog without a place of its own belongs.
void CentreOnScreen(HWND window);

}  // namespace mirabo
