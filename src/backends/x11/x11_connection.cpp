#include "backends/x11/x11_connection.h"

#include <X11/Xresource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backends/x11/x11_monitors.h"

namespace mirabo {

namespace {

// The resolutions taken from the resources; beyond them text would be
// unreadable or larger than any monitor.
constexpr double kSmallestDpi = 24;
constexpr double kLargestDpi = 960;

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

// Xlib calls this with errno as the failing read or write left it. A server
// that has gone leaves an end of file, which sets no errno: what is there
// then is stale (often EAGAIN from an earlier read that found nothing).
const char* LostConnectionReason(int error) {
  switch (error) {
    case EPIPE:
    case ECONNRESET:
    case ECONNABORTED:
    case ENOTCONN:
    case ETIMEDOUT:
    case EIO:
      return std::strerror(error);
    default:
      return "the X server closed the connection";
  }
}

// Xlib ends the program if the handler returns; it ends here, quietly after
// this one line (no busy loop on a dead socket, no Xlib report).
int ReportLostConnection(Display* display) {
  const int error = errno;
  std::fprintf(stderr, "mirabokun: lost the connection to the X display %s: %s\n", DisplayString(display),
               LostConnectionReason(error));
  std::exit(1);
}

// Desktops publish their resolution as Xft.dpi in the root window's
// resources (xrdb); a fraction is rounded, and nonsense or a value out of
// any screen's range leaves the standard one.
int ReadLogPixels(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (resources == nullptr) return kStandardLogPixels;
  XrmInitialize();
  const XrmDatabase database = XrmGetStringDatabase(resources);
  int dpi = kStandardLogPixels;
  char* type = nullptr;
  XrmValue value{};
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
    char* end = nullptr;
    const double given = std::strtod(value.addr, &end);
    if (end != value.addr && given >= kSmallestDpi && given <= kLargestDpi) dpi = static_cast<int>(given + 0.5);
  }
  XrmDestroyDatabase(database);
  return dpi;
}

}  // namespace

X11Connection::X11Connection() {
  // Xlib writes with writev: a write to a server that has gone would kill
  // the program by SIGPIPE, silently, where the failed write reaches the
  // handler below with EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  XSetErrorHandler(&IgnoreError);
  XSetIOErrorHandler(&ReportLostConnection);
  m_display = XOpenDisplay(nullptr);
  if (m_display == nullptr) return;
  m_screen = DefaultScreen(m_display);
  m_logPixels = ReadLogPixels(m_display);
}

X11Connection::~X11Connection() {
  if (m_display == nullptr) return;
  if (m_invisibleCursor != None) XFreeCursor(m_display, m_invisibleCursor);
  XCloseDisplay(m_display);
}

std::vector<Rect> X11Connection::GetMonitors() { return QueryMonitors(m_display, m_screen); }

Cursor X11Connection::InvisibleCursor() {
  if (m_invisibleCursor != None) return m_invisibleCursor;
  static const char kNoBits[1] = {0};
  const Pixmap blank = XCreateBitmapFromData(m_display, Root(), kNoBits, 1, 1);
  XColor black{};
  m_invisibleCursor = XCreatePixmapCursor(m_display, blank, blank, &black, &black, 0, 0);
  XFreePixmap(m_display, blank);
  return m_invisibleCursor;
}

}  // namespace mirabo
