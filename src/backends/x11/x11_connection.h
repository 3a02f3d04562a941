#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/device_context.h"
#include "platform/screen_metrics.h"

namespace mirabo {

// The connection to the X display named by $DISPLAY, with our own error
// handlers: a request that fails (drawing into a window whose parent has just
// gone) is ignored rather than ending the program, and a lost connection ends
// it with one line instead of Xlib's report.
class X11Connection : public ScreenMetrics {
 public:
  X11Connection();
  ~X11Connection() override;
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  // False when there is no display to talk to.
  bool IsOpen() const { return m_display != nullptr; }
  Display* display() const { return m_display; }
  ::Window Root() const { return RootWindow(m_display, m_screen); }

  // The screen's monitors, asked of the server each time.
  std::vector<Rect> GetMonitors() override;

  // Logical pixels per inch: the desktop's Xft.dpi resource, read once at the
  // start; kStandardLogPixels where it is not set or not a resolution.
  int LogPixels() const { return m_logPixels; }

  // A pointer shape with no visible pixel, made on first use.
  Cursor InvisibleCursor();

 private:
  Display* m_display = nullptr;
  int m_screen = 0;
  Cursor m_invisibleCursor = None;
  int m_logPixels = kStandardLogPixels;
};

}  // namespace mirabo
