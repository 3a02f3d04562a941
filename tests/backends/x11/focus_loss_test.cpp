#include "backends/x11/focus_loss.h"

#include <gtest/gtest.h>
// After gtest, which has a type named like one of Xlib's macros.
#include <X11/X.h>

namespace mirabo {
namespace {

TEST(FocusLossTest, OnlyFocusTakenByAnotherWindowCounts) {
  constexpr unsigned long kOther = 0x400007;
  // Another window took the focus, with or without our keyboard grab.
  EXPECT_TRUE(IsFocusLoss(NotifyNormal, NotifyNonlinear, kOther));
  EXPECT_TRUE(IsFocusLoss(NotifyNormal, NotifyAncestor, kOther));
  EXPECT_TRUE(IsFocusLoss(NotifyWhileGrabbed, NotifyNonlinear, kOther));
  // Grabs starting or ending move the focus without anyone taking it.
  EXPECT_FALSE(IsFocusLoss(NotifyGrab, NotifyNonlinear, kOther));
  EXPECT_FALSE(IsFocusLoss(NotifyUngrab, NotifyNonlinear, kOther));
  // The pointer-root focus leaving as the pointer crosses, or focus going to
  // a window inside ours.
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyPointer, kOther));
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyPointerRoot, kOther));
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyInferior, kOther));
}

TEST(FocusLossTest, FocusGivenToNoWindowIsNoLoss) {
  // As XWayland's window manager does while our keyboard grab holds the keys.
  EXPECT_FALSE(IsFocusLoss(NotifyWhileGrabbed, NotifyNonlinear, None));
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyNonlinear, None));
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyNonlinear, PointerRoot));
}

}  // namespace
}  // namespace mirabo
