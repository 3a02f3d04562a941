/*
 * Shows a message in a small X window until the user dismisses it. The constructor creates the
 * window, its properties and its cairo surface, then maps it. From then on the window system's
 * loop passes events to HandleEvent, which repaints on exposure and returns false once a closing
 * key, a click on OK or a close request has come in. On that false the loop destroys the object,
 * and the X window with it, before running the completion callback. The picture settles the
 * window's size, its drawing and where OK is.
 */
#include "backends/x11/x11_message_box.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/message_box_picture.h"

namespace mirabo {

namespace {

class MessageBoxWindow : public X11EventTarget {
 public:
  MessageBoxWindow(X11WindowSystem& windows, const std::string& title, const std::string& text, MessageIcon icon)
      : m_windows(windows),
        m_display(windows.connection().display()),
        m_picture(text, icon) {
    Create(title);
  }

  ~MessageBoxWindow() override {
    // Finished while the window still exists, since cairo may have drawing or X resources tied to
    // it; the handle itself is released after this body.
    cairo_surface_finish(m_surface.get());
    XDestroyWindow(m_display, m_id);
    XFlush(m_display);
  }
  MessageBoxWindow(const MessageBoxWindow&) = delete;
  MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

  ::Window Id() const { return m_id; }

  bool HandleEvent(const XEvent& event) override {
    switch (event.type) {
      case Expose:
        // One uncovering can send several exposures, with count telling how many follow: for 2, 1,
        // 0 the whole picture is painted once, at the last.
        if (event.xexpose.count == 0) Draw();
        break;
      case MapNotify:
        // Asked for only now, because the server refuses the focus to a window that is not
        // viewable.
        XSetInputFocus(m_display, m_id, RevertToParent, CurrentTime);
        break;
      case KeyPress: {
        // Index 0 gives the key's unshifted symbol, so Shift does not change which keys close the
        // box.
        const KeySym key = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
        if (KeyClosesMessageBox(static_cast<uint32_t>(key))) m_closed = true;
        break;
      }
      case ButtonRelease:
        if (event.xbutton.button == Button1 && m_picture.OnOkButton(event.xbutton.x, event.xbutton.y)) m_closed = true;
        break;
      case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == m_deleteWindow) m_closed = true;
        break;
      default:
        break;
    }
    return !m_closed;
  }

 private:
  void Create(const std::string& title) {
    // On the primary monitor, as Windows centres its boxes.
    const Rect monitor = m_windows.connection().GetMonitors().front();
    // A 400 wide picture on a 1920 wide monitor starting at 1920 lands at 1920 + 760 = 2680; one
    // too wide starts at the monitor's left edge.
    const int x = monitor.left + std::max(0, (monitor.Width() - m_picture.Width()) / 2);
    const int y = monitor.top + std::max(0, (monitor.Height() - m_picture.Height()) / 2);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = kMessageBoxFace;
    attributes.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | ButtonReleaseMask;
    m_id = XCreateWindow(m_display, m_windows.connection().Root(), x, y, static_cast<unsigned>(m_picture.Width()),
                         static_cast<unsigned>(m_picture.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                         CWBackPixel | CWEventMask, &attributes);

    Xutf8SetWMProperties(m_display, m_id, title.c_str(), title.c_str(), nullptr, 0, nullptr, nullptr, nullptr);
    XClassHint classHint{const_cast<char*>("mirabokun"), const_cast<char*>("MiraboKun")};
    XSetClassHint(m_display, m_id, &classHint);
    // A fixed size where the program put it, like a dialog.
    XSizeHints size{};
    size.flags = PPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = m_picture.Width();
    size.min_height = size.max_height = m_picture.Height();
    XSetWMNormalHints(m_display, m_id, &size);
    const Atom type = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Xlib takes format 32 data as an array of longs, which is the size of an Atom, also where a
    // long has 64 bits.
    XChangeProperty(m_display, m_id, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog),
                    1);
    m_deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(m_display, m_id, &m_deleteWindow, 1);

    // The visual was copied from the parent, so it is read back: cairo must be told the one the
    // window really has.
    XWindowAttributes created{};
    XGetWindowAttributes(m_display, m_id, &created);
    m_surface.reset(
        cairo_xlib_surface_create(m_display, m_id, created.visual, m_picture.Width(), m_picture.Height()));
    XMapRaised(m_display, m_id);
    XFlush(m_display);
  }

  void Draw() {
    ContextHandle cr(cairo_create(m_surface.get()));
    m_picture.Draw(cr.get());
    cairo_surface_flush(m_surface.get());
  }

  X11WindowSystem& m_windows;
  Display* m_display;
  MessageBoxPicture m_picture;
  ::Window m_id = None;
  Atom m_deleteWindow = None;
  SurfaceHandle m_surface;
  bool m_closed = false;
};

}  // namespace

void ShowX11MessageBox(X11WindowSystem& windows, const std::string& title, const std::string& text,
                       MessageIcon icon, std::function<void()> closed) {
  auto box = std::make_unique<MessageBoxWindow>(windows, title, text, icon);
  // Read before the move below, which leaves box empty.
  const ::Window id = box->Id();
  windows.AddEventTarget(id, std::move(box), std::move(closed));
}

}  // namespace mirabo
