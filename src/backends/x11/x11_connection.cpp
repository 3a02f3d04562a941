#include "backends/x11/x11_connection.h"

#include <cstdio>
#include <cstdlib>

#include "backends/x11/x11_monitors.h"

namespace mirabo {

namespace {

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

int ReportLostConnection(Display* /*display*/) {
  std::fputs("mirabokun: the connection to the X display was lost\n", stderr);
  std::exit(1);
}

}  // namespace

X11Connection::X11Connection() {
  XSetErrorHandler(&IgnoreError);
  XSetIOErrorHandler(&ReportLostConnection);
  m_display = XOpenDisplay(nullptr);
  if (m_display != nullptr) m_screen = DefaultScreen(m_display);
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
