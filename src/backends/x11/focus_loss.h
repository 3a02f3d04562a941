#pragma once

namespace mirabo {

// Whether a FocusOut event (its mode and detail, Xlib's values) means that
// another window took the focus, given the focus as it is now (a window, or
// Xlib's None or PointerRoot). Focus moving because of a grab, ours or
// anyone's, is not a loss, nor is the pointer-root focus leaving a window the
// pointer crosses, nor focus given to no window at all: XWayland's window
// manager sets it to None just after an override-redirect window takes it,
// and no other client receives the keys then.
bool IsFocusLoss(int mode, int detail, unsigned long focusNow);

}  // namespace mirabo
