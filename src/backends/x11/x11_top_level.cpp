#include "backends/x11/x11_top_level.h"

#include "backends/cairo/utf8_text.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

namespace mirabo {

void SetTopLevelHints(Display* display, ::Window window, int width, int height) {
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  // Our process on this machine, for a window manager that ends a client which stopped answering.
  char host[256] = {};
  // The last byte is held back and stays zero, so even a truncated name is terminated.
  if (gethostname(host, sizeof host - 1) == 0) {
    char* names[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(names, 1, &machine) != 0) {
      XSetWMClientMachine(display, window, &machine);
      XFree(machine.value);
    }
  }
  // Xlib reads format 32 data as an array of long, even where long has 64 bits, so the pid must be
  // widened first.
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XSizeHints* size = XAllocSizeHints();
  // Without memory only the size hint is dropped; the properties above are already set.
  if (size == nullptr) return;
  size->flags = PSize;
  size->width = width;
  size->height = height;
  XSetWMNormalHints(display, window, size);
  XFree(size);
}

void SetWindowTitle(Display* display, ::Window window, const std::string& title) {
  // A file name need not be UTF-8, and _NET_WM_NAME must be: what is not becomes U+FFFD.
  const std::string clean = DrawableUtf8(title);
  const auto* bytes = reinterpret_cast<const unsigned char*>(clean.data());
  const int length = static_cast<int>(clean.size());
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    XChangeProperty(display, window, XInternAtom(display, name, False), utf8, 8, PropModeReplace, bytes, length);
  }
  // Older window managers read WM_NAME, in Latin-1 or compound text as Xlib encodes it; it
  // leaves out what the locale's character sets lack, which only costs those managers a
  // character.
  char* list[] = {const_cast<char*>(clean.c_str())};
  XTextProperty text{};
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) < Success) return;
  XSetWMName(display, window, &text);
  XSetWMIconName(display, window, &text);
  XFree(text.value);
}

void AskFullScreen(Display* display, ::Window root, ::Window window, bool fullScreen) {
  constexpr long kRemove = 0, kAdd = 1, kFromApplication = 1;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = fullScreen ? kAdd : kRemove;
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
  event.xclient.data.l[2] = 0;
  event.xclient.data.l[3] = kFromApplication;
  XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
}

bool IsDeleteRequest(Display* display, const XClientMessageEvent& event) {
  // Format 32 is what makes data.l the valid view of the message, so it is tested before l[0] is
  // read.
  return event.message_type == XInternAtom(display, "WM_PROTOCOLS", False) && event.format == 32 &&
         static_cast<Atom>(event.data.l[0]) == XInternAtom(display, "WM_DELETE_WINDOW", False);
}

}  // namespace mirabo
