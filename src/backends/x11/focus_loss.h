#pragma once

namespace mirabo {

// Whether a FocusOut event (its mode and detail, Xlib's values) means that
// another window took the focus. Focus moving because of a grab, ours or
// anyone's, is not a loss, nor is the pointer-root focus leaving a window the
// pointer crosses.
bool IsFocusLoss(int mode, int detail);

}  // namespace mirabo
