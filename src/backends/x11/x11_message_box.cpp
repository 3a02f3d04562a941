#include "backends/x11/x11_message_box.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo-ft.h>
#include <cairo-xlib.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/utf8_text.h"

namespace mirabo {

namespace {

constexpr double kFontSize = 14;
constexpr int kMargin = 16;
constexpr int kSignSize = 32;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kMinimumTextWidth = 300;  // room for the title in a window manager's frame
constexpr unsigned long kFaceColour = 0xF0F0F0;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// A sans-serif face that has glyphs for every character of the text: the
// missing-file heading is Japanese, the paths are anything.
FontFaceHandle FaceCovering(const std::string& text) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcCharSet* characters = FcCharSetCreate();
  const auto* bytes = reinterpret_cast<const FcChar8*>(text.data());
  int left = static_cast<int>(text.size());
  while (left > 0) {
    FcChar32 character = 0;
    const int used = FcUtf8ToUcs4(bytes, &character, left);
    if (used <= 0) break;
    if (character > ' ') FcCharSetAddChar(characters, character);
    bytes += used;
    left -= used;
  }
  FcPatternAddCharSet(pattern, FC_CHARSET, characters);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FontFaceHandle face(match != nullptr ? cairo_ft_font_face_create_for_pattern(match)
                                       : cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                                                    CAIRO_FONT_WEIGHT_NORMAL));
  if (match != nullptr) FcPatternDestroy(match);
  FcCharSetDestroy(characters);
  FcPatternDestroy(pattern);
  return face;
}

class MessageBoxWindow : public X11EventTarget {
 public:
  MessageBoxWindow(X11WindowSystem& windows, const std::string& title, const std::string& text, MessageIcon icon)
      : m_windows(windows),
        m_display(windows.connection().display()),
        m_lines(SplitLines(DrawableUtf8(text))),
        m_face(FaceCovering(DrawableUtf8(text) + "OK")),
        m_sign(icon != MessageIcon::kNone) {
    Measure();
    Create(title);
  }

  ~MessageBoxWindow() override {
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
        if (event.xexpose.count == 0) Draw();
        break;
      case MapNotify:
        XSetInputFocus(m_display, m_id, RevertToParent, CurrentTime);
        break;
      case KeyPress: {
        const KeySym key = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
        if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space) m_closed = true;
        break;
      }
      case ButtonRelease:
        if (event.xbutton.button == Button1 && OnButton(event.xbutton.x, event.xbutton.y)) m_closed = true;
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
  void SetFont(cairo_t* cr) const {
    cairo_set_font_face(cr, m_face.get());
    cairo_set_font_size(cr, kFontSize);
  }

  void Measure() {
    SurfaceHandle scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    ContextHandle cr(cairo_create(scratch.get()));
    SetFont(cr.get());
    cairo_font_extents_t font;
    cairo_font_extents(cr.get(), &font);
    m_ascent = font.ascent;
    m_lineHeight = std::ceil(font.height);
    double widest = kMinimumTextWidth;
    for (const std::string& line : m_lines) {
      cairo_text_extents_t extents;
      cairo_text_extents(cr.get(), line.c_str(), &extents);
      widest = std::max(widest, extents.x_advance);
    }
    m_textLeft = kMargin + (m_sign ? kSignSize + kMargin : 0);
    m_width = m_textLeft + static_cast<int>(std::ceil(widest)) + kMargin;
    const int textHeight = static_cast<int>(m_lineHeight * static_cast<double>(m_lines.size()));
    m_buttonTop = kMargin + std::max(textHeight, m_sign ? kSignSize : 0) + kMargin;
    m_height = m_buttonTop + kButtonHeight + kMargin;
    m_buttonLeft = (m_width - kButtonWidth) / 2;
  }

  void Create(const std::string& title) {
    // On the primary monitor, as Windows centres its boxes.
    const Rect monitor = m_windows.connection().GetMonitors().front();
    const int x = monitor.left + std::max(0, (monitor.Width() - m_width) / 2);
    const int y = monitor.top + std::max(0, (monitor.Height() - m_height) / 2);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = kFaceColour;
    attributes.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | ButtonReleaseMask;
    m_id = XCreateWindow(m_display, m_windows.connection().Root(), x, y, static_cast<unsigned>(m_width),
                         static_cast<unsigned>(m_height), 0, CopyFromParent, InputOutput, CopyFromParent,
                         CWBackPixel | CWEventMask, &attributes);

    Xutf8SetWMProperties(m_display, m_id, title.c_str(), title.c_str(), nullptr, 0, nullptr, nullptr, nullptr);
    XClassHint classHint{const_cast<char*>("mirabokun"), const_cast<char*>("MiraboKun")};
    XSetClassHint(m_display, m_id, &classHint);
    // A fixed size where the program put it, like a dialog.
    XSizeHints size{};
    size.flags = PPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = m_width;
    size.min_height = size.max_height = m_height;
    XSetWMNormalHints(m_display, m_id, &size);
    const Atom type = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(m_display, m_id, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog),
                    1);
    m_deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(m_display, m_id, &m_deleteWindow, 1);

    XWindowAttributes created{};
    XGetWindowAttributes(m_display, m_id, &created);
    m_surface.reset(cairo_xlib_surface_create(m_display, m_id, created.visual, m_width, m_height));
    XMapRaised(m_display, m_id);
    XFlush(m_display);
  }

  bool OnButton(int x, int y) const {
    return x >= m_buttonLeft && x < m_buttonLeft + kButtonWidth && y >= m_buttonTop && y < m_buttonTop + kButtonHeight;
  }

  void Draw() {
    ContextHandle cr(cairo_create(m_surface.get()));
    cairo_set_source_rgb(cr.get(), 0xF0 / 255.0, 0xF0 / 255.0, 0xF0 / 255.0);
    cairo_paint(cr.get());
    if (m_sign) DrawErrorSign(cr.get());

    SetFont(cr.get());
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    for (size_t i = 0; i < m_lines.size(); ++i) {
      cairo_move_to(cr.get(), m_textLeft, kMargin + m_ascent + m_lineHeight * static_cast<double>(i));
      cairo_show_text(cr.get(), m_lines[i].c_str());
    }

    // The OK button: a framed face with its label in the middle.
    cairo_set_line_width(cr.get(), 1);
    cairo_rectangle(cr.get(), m_buttonLeft + 0.5, m_buttonTop + 0.5, kButtonWidth - 1, kButtonHeight - 1);
    cairo_set_source_rgb(cr.get(), 0.9, 0.9, 0.9);
    cairo_fill_preserve(cr.get());
    cairo_set_source_rgb(cr.get(), 0.2, 0.35, 0.7);
    cairo_stroke(cr.get());
    cairo_text_extents_t label;
    cairo_text_extents(cr.get(), "OK", &label);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_move_to(cr.get(), m_buttonLeft + (kButtonWidth - label.x_advance) / 2,
                  m_buttonTop + (kButtonHeight - m_lineHeight) / 2 + m_ascent);
    cairo_show_text(cr.get(), "OK");
    cairo_surface_flush(m_surface.get());
  }

  // A red disc with a white cross.
  void DrawErrorSign(cairo_t* cr) const {
    const double centre = kMargin + kSignSize / 2.0;
    cairo_arc(cr, centre, centre, kSignSize / 2.0, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    cairo_fill(cr);
    const double arm = kSignSize / 5.0;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3.5);
    cairo_move_to(cr, centre - arm, centre - arm);
    cairo_line_to(cr, centre + arm, centre + arm);
    cairo_move_to(cr, centre + arm, centre - arm);
    cairo_line_to(cr, centre - arm, centre + arm);
    cairo_stroke(cr);
  }

  X11WindowSystem& m_windows;
  Display* m_display;
  std::vector<std::string> m_lines;
  FontFaceHandle m_face;
  bool m_sign;
  ::Window m_id = None;
  Atom m_deleteWindow = None;
  SurfaceHandle m_surface;
  double m_ascent = 0;
  double m_lineHeight = 0;
  int m_textLeft = 0;
  int m_width = 0;
  int m_height = 0;
  int m_buttonLeft = 0;
  int m_buttonTop = 0;
  bool m_closed = false;
};

}  // namespace

void ShowX11MessageBox(X11WindowSystem& windows, const std::string& title, const std::string& text,
                       MessageIcon icon, std::function<void()> closed) {
  auto box = std::make_unique<MessageBoxWindow>(windows, title, text, icon);
  const ::Window id = box->Id();
  windows.AddEventTarget(id, std::move(box), std::move(closed));
}

}  // namespace mirabo
