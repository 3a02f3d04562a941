/*
 * Recognises an XWayland server by its RandR output names, and keeps a mapped black window of one
 * pixel alive for as long as its owning object lives.
 */
#include "backends/x11/xwayland_pointer.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <string_view>

namespace mirabo {

bool IsXWayland(Display* display) {
  int eventBase = 0, errorBase = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase)) return false;
  // The Current variant returns the configuration the server already holds, without a slow poll of
  // the hardware.
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
  if (resources == nullptr) return false;
  bool found = false;
  for (int i = 0; i < resources->noutput && !found; ++i) {
    XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i]);
    if (output == nullptr) continue;
    // The length comes from nameLen, and a prefix is enough: XWAYLAND0 and XWAYLAND1 both match.
    found = std::string_view(output->name, static_cast<size_t>(output->nameLen)).starts_with("XWAYLAND");
    XRRFreeOutputInfo(output);
  }
  XRRFreeScreenResources(resources);
  return found;
}

XWaylandPointerLure::XWaylandPointerLure(Display* display) : m_display(display) {
  XSetWindowAttributes attributes{};
  // The compositor shows a window only once it has been drawn.
  attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
  // Override-redirect is left unset, so the window manager handles this window like an ordinary
  // one.
  m_id = XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                       CopyFromParent, CWBackPixel, &attributes);
  // Given the compositor's focus, it leaves the X focus where it is.
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = False;
  XSetWMHints(display, m_id, &hints);
  XClassHint classHint{const_cast<char*>("mirabokun"), const_cast<char*>("MiraboKun")};
  XSetClassHint(display, m_id, &classHint);
  XMapWindow(display, m_id);
}

// The display must still be open here, so the lure has to go before the connection closes.
XWaylandPointerLure::~XWaylandPointerLure() { XDestroyWindow(m_display, m_id); }

}  // namespace mirabo
