/*
 * Sifts focus-out events by mode, then by where the focus is now, then by detail.
 */
#include "backends/x11/focus_loss.h"

#include <X11/X.h>

namespace mirabo {

bool IsFocusLoss(int mode, int detail, unsigned long focusNow) {
  if (mode != NotifyNormal && mode != NotifyWhileGrabbed) return false;
  // Both are reserved values, 0 and 1, not windows.
  if (focusNow == None || focusNow == PointerRoot) return false;
  return detail != NotifyInferior && detail != NotifyPointer && detail != NotifyPointerRoot &&
         detail != NotifyDetailNone;
}

}  // namespace mirabo
