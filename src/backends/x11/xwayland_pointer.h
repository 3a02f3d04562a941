#pragma once

#include <X11/Xlib.h>

namespace mirabo {

// True when the X server is XWayland, a Wayland compositor's X server: its
// RandR outputs are named after it.
bool IsXWayland(Display* display);

// Under XWayland the X server hears of the pointer only once the compositor
// gives it the pointer, which the compositor decides when the pointer moves or
// when it lays out its own windows again, not when a window of the override-
// redirect kind appears under a still pointer: a click would reach no one.
// This ordinary window of ours, the compositor's to lay out, makes it look
// again at what lies under the pointer. It lies beneath the saver's windows,
// which cover the screen, and never takes the keyboard's focus.
class XWaylandPointerLure {
 public:
  explicit XWaylandPointerLure(Display* display);
  ~XWaylandPointerLure();
  XWaylandPointerLure(const XWaylandPointerLure&) = delete;
  XWaylandPointerLure& operator=(const XWaylandPointerLure&) = delete;

  ::Window id() const { return m_id; }

 private:
  Display* m_display;
  ::Window m_id;
};

}  // namespace mirabo
