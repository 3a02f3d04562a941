#include "backends/x11/focus_loss.h"

#include <gtest/gtest.h>
// After gtest, which has a type named like one of Xlib's macros.
#include <X11/X.h>

namespace mirabo {
namespace {

TEST(FocusLossTest, OnlyFocusTakenByAnotherWindowCounts) {
  // Another window took the focus, with or without our keyboard grab.
  EXPECT_TRUE(IsFocusLoss(NotifyNormal, NotifyNonlinear));
  EXPECT_TRUE(IsFocusLoss(NotifyNormal, NotifyAncestor));
  EXPECT_TRUE(IsFocusLoss(NotifyWhileGrabbed, NotifyNonlinear));
  // Grabs starting or ending move the focus without anyone taking it.
  EXPECT_FALSE(IsFocusLoss(NotifyGrab, NotifyNonlinear));
  EXPECT_FALSE(IsFocusLoss(NotifyUngrab, NotifyNonlinear));
  // The pointer-root focus leaving as the pointer crosses, or focus going to
  // a window inside ours.
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyPointer));
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyPointerRoot));
  EXPECT_FALSE(IsFocusLoss(NotifyNormal, NotifyInferior));
}

}  // namespace
}  // namespace mirabo
