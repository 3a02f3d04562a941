#include "backends/x11/x11_window_system.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <cairo-xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "backends/cairo/cairo_dc.h"
#include "backends/cairo/cairo_handles.h"
#include "backends/posix/navigation_key_symbols.h"
#include "backends/x11/focus_loss.h"
#include "backends/x11/x11_top_level.h"
#include "backends/x11/x11_pixel_target.h"
#include "backends/x11/x11_window_id.h"
#include "scheduler/scheduled_native_window.h"

namespace mirabo {

namespace {

// How long a full-screen window keeps asking for the keyboard and the pointer
// while another client holds them.
constexpr int kGrabAttempts = 50;
constexpr auto kGrabRetryPause = std::chrono::milliseconds(20);

// X reports the wheel as buttons 4 to 7.
constexpr unsigned kLastWheelButton = 7;

constexpr long kSaverEvents = ExposureMask | StructureNotifyMask;
constexpr long kFullScreenEvents = kSaverEvents | KeyPressMask | ButtonPressMask | PointerMotionMask | FocusChangeMask;
// A top-level window's drag goes on outside it: the press grabs the pointer
// implicitly until the release, and the moves come with it.
constexpr long kTopLevelEvents =
    kSaverEvents | KeyPressMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

}  // namespace

class X11WindowSystem::Native : public ScheduledNativeWindow {
 public:
  Native(X11WindowSystem& system, Window& window, ::Window id, bool fullScreen, bool topLevel, Visual* visual,
         int width, int height)
      : ScheduledNativeWindow(system.m_scheduler),
        m_system(system),
        m_window(window),
        m_id(id),
        m_fullScreen(fullScreen),
        m_topLevel(topLevel),
        m_width(width),
        m_height(height),
        m_visual(visual),
        m_surface(cairo_xlib_surface_create(system.m_display, id, visual, width, height)),
        m_gc(XCreateGC(system.m_display, id, 0, nullptr)) {}

  ~Native() override { XFreeGC(m_system.m_display, m_gc); }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  std::unique_ptr<DeviceContext> GetClientDC() override {
    const SurfaceExtent extent{m_width, m_height};
    CairoDeviceContext::PixelTargetOpener rectangles;
    if (X11PixelTarget::Suits(*m_visual)) {
      // Values only: the context may outlive this window (a tick that showed
      // a box meanwhile), and then its requests fail harmlessly.
      rectangles = [display = m_system.m_display, id = m_id, gc = m_gc, visual = m_visual, extent] {
        return std::make_unique<X11PixelTarget>(display, id, gc, *visual, extent);
      };
    }
    return std::make_unique<CairoDeviceContext>(m_surface.get(), extent, m_system.m_connection.LogPixels(),
                                                std::move(rectangles));
  }
  Rect GetClientRect() override { return Rect{0, 0, m_width, m_height}; }
  Rect GetMonitorRect() override {
    int x = 0, y = 0;
    ::Window child = None;
    XTranslateCoordinates(m_system.m_display, m_id, m_system.m_connection.Root(), 0, 0, &x, &y, &child);
    return ScreenOfArea(m_system.m_connection.GetMonitors(), Rect{x, y, x + m_width, y + m_height});
  }
  void HideCursor() override {
    if (m_cursorHidden) return;
    XDefineCursor(m_system.m_display, m_id, m_system.m_connection.InvisibleCursor());
    m_cursorHidden = true;
  }
  void PostQuit() override { m_system.m_quit = true; }
  void SetTitle(const std::string& title) override { SetWindowTitle(m_system.m_display, m_id, title); }
  void SetFullScreen(bool fullScreen) override {
    if (m_topLevel) AskFullScreen(m_system.m_display, m_system.m_connection.Root(), m_id, fullScreen);
  }

  void Resize(int width, int height) {
    m_width = width;
    m_height = height;
    cairo_xlib_surface_set_size(m_surface.get(), width, height);
  }
  // Contexts still open keep the surface object, but nothing more reaches
  // the window once it is finished.
  void FinishSurface() { cairo_surface_finish(m_surface.get()); }

  X11WindowSystem& m_system;
  Window& m_window;
  ::Window m_id;
  bool m_fullScreen;
  bool m_topLevel;
  int m_width;
  int m_height;
  const Visual* m_visual;  // Xlib's, alive as long as the connection
  SurfaceHandle m_surface;
  GC m_gc;
  bool m_cursorHidden = false;
  bool m_mapped = false;
};

X11WindowSystem::X11WindowSystem(X11Connection& connection)
    : m_connection(connection), m_display(connection.display()) {
  int errorBase = 0;
  if (!XRRQueryExtension(m_display, &m_randrEventBase, &errorBase)) m_randrEventBase = -1;
  m_xwayland = IsXWayland(m_display);
}

X11WindowSystem::~X11WindowSystem() {
  for (auto& [id, native] : m_natives) {
    native->FinishSurface();
    native->m_window.AttachNative(nullptr);
  }
}

X11WindowSystem::Native* X11WindowSystem::Find(::Window id) const {
  const auto found = m_natives.find(id);
  return found == m_natives.end() ? nullptr : found->second.get();
}

bool X11WindowSystem::IsOurWindow(::Window window) const {
  return m_natives.count(window) == 1 || m_targets.count(window) == 1 ||
         (m_pointerLure != nullptr && window == m_pointerLure->id());
}

void X11WindowSystem::AddEventTarget(::Window window, std::unique_ptr<X11EventTarget> target,
                                     std::function<void()> done) {
  m_targets[window] = Target{std::move(target), std::move(done)};
}

void X11WindowSystem::SetMainWindow(Window* window) { m_mainWindow = window; }

bool X11WindowSystem::CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) {
  if (rect.Width() <= 0 || rect.Height() <= 0 || !IsXWindowId(parent)) return false;
  const bool fullScreen = (style & kWindowPopup) != 0;
  const bool topLevel = (style & kWindowTopLevel) != 0;
  const ::Window parentId = parent != 0 ? static_cast<::Window>(parent) : m_connection.Root();
  // The child follows its parent's size, and learns when the parent goes:
  // from before the child exists, so that no resize in between is missed.
  if (parent != 0) XSelectInput(m_display, parentId, StructureNotifyMask);

  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;  // the erase handler paints the background
  // A window of ours on the root (full screen, or -root) is no window
  // manager's to frame or move; a top-level one is an ordinary window, with
  // the desktop's pointer.
  attributes.override_redirect = !topLevel && (fullScreen || parentId == m_connection.Root()) ? True : False;
  attributes.cursor = m_connection.InvisibleCursor();
  attributes.event_mask = fullScreen ? kFullScreenEvents : topLevel ? kTopLevelEvents : kSaverEvents;
  const unsigned long valueMask = CWBackPixmap | CWOverrideRedirect | CWEventMask | (topLevel ? 0 : CWCursor);
  const ::Window id = XCreateWindow(m_display, parentId, rect.left, rect.top, static_cast<unsigned>(rect.Width()),
                                    static_cast<unsigned>(rect.Height()), 0, CopyFromParent, InputOutput,
                                    CopyFromParent, valueMask, &attributes);
  XWindowAttributes created{};
  // A parent that does not exist makes the creation fail; the error handler
  // has swallowed the error, and the attributes cannot be read.
  if (id == None || !XGetWindowAttributes(m_display, id, &created)) return false;

  XClassHint classHint{const_cast<char*>("mirabokun"), const_cast<char*>("MiraboKun")};
  XSetClassHint(m_display, id, &classHint);
  if (topLevel) SetTopLevelHints(m_display, id, rect.Width(), rect.Height());

  auto native = std::make_unique<Native>(*this, window, id, fullScreen, topLevel, created.visual, rect.Width(), rect.Height());
  Native& ref = *native;
  m_natives[id] = std::move(native);
  window.AttachNative(&ref);
  m_scheduler.AddWindow(ref, window);
  // Timers wait for the first exposure: what a tick draws before the window
  // can be seen is lost, and the erase that comes with the exposure would
  // wipe the logo of a design already begun (the daemon may map its window
  // after our first ticks).
  m_scheduler.HoldTimers(ref, true);
  if (CallHandler(window, &Window::OnCreate) == -1) {
    // The object stays the caller's, as when Windows fails a creation.
    window.AttachNative(nullptr);
    ref.FinishSurface();
    m_scheduler.RemoveWindow(ref);
    m_natives.erase(id);
    XDestroyWindow(m_display, id);
    return false;
  }
  CallHandler(window, &Window::OnSize, rect.Width(), rect.Height());
  if (parent != 0) {
    m_childOfParent[parentId] = id;
    // A resize since the caller read the parent's size came before our
    // events were selected: take the size it has now.
    XWindowAttributes now{};
    if (XGetWindowAttributes(m_display, parentId, &now) && (now.width != rect.Width() || now.height != rect.Height())) {
      XResizeWindow(m_display, id, static_cast<unsigned>(std::max(1, now.width)),
                    static_cast<unsigned>(std::max(1, now.height)));
    }
  }
  // A full-screen window hears of monitors coming and going.
  if (fullScreen && m_randrEventBase >= 0) XRRSelectInput(m_display, m_connection.Root(), RRScreenChangeNotifyMask);
  if (style & kWindowVisible) XMapRaised(m_display, id);
  XFlush(m_display);
  return true;
}

void X11WindowSystem::Run() {
  while (!Finished()) Step();
  m_quit = false;
}

// A box keeps the program running, also once its saver window has gone.
bool X11WindowSystem::Finished() const {
  return m_stopped || (m_targets.empty() && (m_quit || m_natives.empty()));
}

// One round of the loop, in the order Windows gives its messages: input, then
// what the scheduler holds (posted closes, erasing, due timers); then sleep.
void X11WindowSystem::Step() {
  // The socket is read only when poll() said it holds data: a tick that woke
  // up on its deadline costs no read.
  while (XEventsQueued(m_display, m_socketReadable ? QueuedAfterReading : QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(m_display, &event);
    Dispatch(event);
  }
  m_socketReadable = false;
  if (Finished()) return;
  m_scheduler.DeliverPending();
  if (Finished()) return;
  WaitForWork();
}

void X11WindowSystem::CarryOutClose(NativeWindow& native) { Destroy(static_cast<Native&>(native).m_id, false); }

void X11WindowSystem::WaitForWork() {
  // Cairo's drawing has been flushed by the context that drew it.
  // Sends what is buffered and takes in what has arrived, also events that
  // a reply brought along and that poll() would not see.
  if (XPending(m_display) > 0) {
    m_socketReadable = true;
    return;
  }
  // Zero while a close or an erase waits: the poll only looks.
  const std::optional<std::chrono::nanoseconds> wait = m_scheduler.TimeUntilWork();
  // The stop descriptor is not read: it stays readable once the signal came.
  pollfd watched[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_stopDescriptor, POLLIN, 0}};
  timespec timeout{};
  if (wait) {
    timeout.tv_sec = static_cast<time_t>(wait->count() / 1'000'000'000);
    timeout.tv_nsec = static_cast<long>(wait->count() % 1'000'000'000);
  }
  const int ready = ppoll(watched, 2, wait ? &timeout : nullptr, nullptr);
  m_socketReadable = ready != 0;
  if (ready > 0 && (watched[1].revents & POLLIN) != 0) Stop();
}

// The windows go as a close would take them; the caller closes the display.
void X11WindowSystem::Stop() {
  m_stopped = true;
  std::vector<::Window> ids;
  for (const auto& [id, native] : m_natives) ids.push_back(id);
  for (const ::Window id : ids) Destroy(id, false);
  m_targets.clear();
}

void X11WindowSystem::Dispatch(const XEvent& event) {
  if (m_randrEventBase >= 0 && event.type == m_randrEventBase + RRScreenChangeNotify) {
    XRRUpdateConfiguration(const_cast<XEvent*>(&event));
    TellDisplayChange();
    return;
  }
  const ::Window id = event.xany.window;
  if (Native* native = Find(id)) {
    DispatchToSaver(*native, event);
    return;
  }
  if (const auto target = m_targets.find(id); target != m_targets.end()) {
    if (target->second.window->HandleEvent(event)) return;
    // Destroyed before `done` runs, which may open another.
    const std::function<void()> done = std::move(target->second.done);
    m_targets.erase(target);
    if (done) done();
    return;
  }
  // Events of a foreign parent that one of our children fills.
  const auto child = m_childOfParent.find(id);
  if (child == m_childOfParent.end()) return;
  if (event.type == ConfigureNotify && event.xconfigure.window == id) {
    XResizeWindow(m_display, child->second, static_cast<unsigned>(std::max(1, event.xconfigure.width)),
                  static_cast<unsigned>(std::max(1, event.xconfigure.height)));
  } else if (event.type == DestroyNotify && event.xdestroywindow.window == id) {
    m_childOfParent.erase(child);
  }
}

void X11WindowSystem::DispatchToSaver(Native& native, const XEvent& event) {
  Window& window = native.m_window;
  switch (event.type) {
    case Expose:
      // Windows erases the whole client area whatever part was uncovered.
      if (event.xexpose.count == 0) {
        m_scheduler.InvalidateAndErase(native);
        m_scheduler.HoldTimers(native, false);
      }
      break;
    case ConfigureNotify:
      if (event.xconfigure.window != native.m_id) break;
      if (event.xconfigure.width != native.m_width || event.xconfigure.height != native.m_height) {
        native.Resize(event.xconfigure.width, event.xconfigure.height);
        CallHandler(window, &Window::OnSize, event.xconfigure.width, event.xconfigure.height);
      }
      break;
    case MapNotify:
      if (native.m_fullScreen && !native.m_mapped) {
        native.m_mapped = true;
        TakeInput(native);
      }
      break;
    case DestroyNotify:
      // Destroyed by the server with its parent (the preview's end).
      if (event.xdestroywindow.window == native.m_id) Destroy(native.m_id, true);
      break;
    case KeyPress:
      CallHandler(window, (event.xkey.state & Mod1Mask) ? &Window::OnSysKeyDown : &Window::OnKeyDown);
      DeliverTyped(native.m_id, event.xkey);
      break;
    case ClientMessage:
      // The close button: as on Windows, the system command, then the close.
      if (IsDeleteRequest(m_display, event.xclient) &&
          !CallHandler(window, &Window::OnSysCommand, kSysCommandClose)) {
        native.PostClose();
      }
      break;
    case ButtonPress:
      // Buttons 4 to 7 are the wheel, up, down, left and right, which Windows reports apart.
      if (event.xbutton.button >= Button1 && event.xbutton.button <= Button3) {
        CallHandler(window, [&event](Window& pressed) {
          if (event.xbutton.button == Button1) pressed.OnLeftButtonDown(event.xbutton.x, event.xbutton.y);
          pressed.OnButtonDown();
        });
      } else if (event.xbutton.button <= kLastWheelButton) {
        CallHandler(window, &Window::OnMouseWheel);
      }
      break;
    case ButtonRelease:
      if (event.xbutton.button == Button1) {
        CallHandler(window, &Window::OnLeftButtonUp, event.xbutton.x, event.xbutton.y);
      }
      break;
    case MotionNotify:
      DeliverMouseMove(native, event.xmotion.x, event.xmotion.y);
      break;
    case FocusIn:
      if (event.xfocus.mode == NotifyNormal && event.xfocus.detail != NotifyPointer) {
        CallHandler(window, &Window::OnActivate, true, nullptr);
      }
      break;
    case FocusOut:
      HandleFocusOut(native, event.xfocus);
      break;
    default:
      break;
  }
}

void X11WindowSystem::HandleFocusOut(Native& native, const XFocusChangeEvent& event) {
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(m_display, &focus, &revert);
  if (!IsFocusLoss(event.mode, event.detail, focus)) return;
  const bool leftTheProgram = !IsOurWindow(focus);
  const Native* gaining = Find(focus);
  Window* other = gaining != nullptr ? &gaining->m_window : nullptr;
  CallHandler(native.m_window, [leftTheProgram, other](Window& window) {
    window.OnActivate(false, other);
    // Focus that went to another program deactivates the application as well.
    if (leftTheProgram) window.OnActivateApp(false);
  });
}

// The first full-screen window takes the keyboard and the pointer for all of
// them, so that keys reach it whatever had the focus (and whichever monitor
// the pointer is on), while moves and clicks still reach the window under the
// pointer. Each window that appears under the resting pointer gets that
// position as its first move, as Windows reports it.
void X11WindowSystem::TakeInput(Native& native) {
  if (!m_inputGrabbed) {
    m_inputGrabbed = true;
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
      if (XGrabKeyboard(m_display, native.m_id, True, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess) break;
      std::this_thread::sleep_for(kGrabRetryPause);
    }
    XGrabPointer(m_display, native.m_id, True, ButtonPressMask | PointerMotionMask, GrabModeAsync, GrabModeAsync,
                 None, m_connection.InvisibleCursor(), CurrentTime);
    XSetInputFocus(m_display, native.m_id, RevertToParent, CurrentTime);
    if (m_xwayland) m_pointerLure = std::make_unique<XWaylandPointerLure>(m_display);
  }
  // XWayland's pointer is where it last left the X server's windows, not where it rests now:
  // its first report, once the compositor gives it the pointer, is the resting place.
  if (m_xwayland) return;

  ::Window root = None, child = None;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned mask = 0;
  const bool onThisScreen = XQueryPointer(m_display, native.m_id, &root, &child, &rootX, &rootY, &x, &y, &mask);
  if (onThisScreen && x >= 0 && y >= 0 && x < native.m_width && y < native.m_height) DeliverMouseMove(native, x, y);
}

void X11WindowSystem::TellDisplayChange() {
  std::vector<::Window> fullScreen;
  for (const auto& [id, native] : m_natives) {
    if (native->m_fullScreen) fullScreen.push_back(id);
  }
  for (const ::Window id : fullScreen) {
    if (Native* native = Find(id)) CallHandler(native->m_window, &Window::OnDisplayChange);
  }
}

// A key that types one character (Escape types 27) reports it after the
// key itself, as Windows' WM_CHAR follows WM_KEYDOWN; so does a navigation
// key. X repeats a held key as presses, each one reported.
void X11WindowSystem::DeliverTyped(::Window id, XKeyEvent key) {
  char typed[8];
  KeySym keySym = NoSymbol;
  const int length = XLookupString(&key, typed, sizeof typed, &keySym, nullptr);
  // The key's own handler may have closed the window.
  Native* native = Find(id);
  if (native == nullptr) return;
  if (length == 1) {
    CallHandler(native->m_window, &Window::OnChar, static_cast<unsigned char>(typed[0]));
  } else if (const std::optional<NavigationKey> navigation = NavigationKeyOfSymbol(static_cast<uint32_t>(keySym))) {
    CallHandler(native->m_window, &Window::OnNavigationKey, *navigation);
  }
}

// As Windows does: the cursor is set (hidden, unless the window sets it),
// then the move is reported.
void X11WindowSystem::DeliverMouseMove(Native& native, int x, int y) {
  CallHandler(native.m_window, [&native, x, y](Window& window) {
    if (!window.OnSetCursor()) native.HideCursor();
    window.OnMouseMove(x, y);
  });
}

void X11WindowSystem::Destroy(::Window id, bool goneAlready) {
  Native* native = Find(id);
  if (native == nullptr) return;
  Window& window = native->m_window;
  CallHandler(window, &Window::OnDestroy);
  m_scheduler.RemoveWindow(*native);
  native->FinishSurface();
  // First, while the saver's windows still hide it.
  if (native->m_fullScreen) m_pointerLure.reset();
  if (!goneAlready) XDestroyWindow(m_display, id);
  std::erase_if(m_childOfParent, [id](const auto& entry) { return entry.second == id; });
  m_natives.erase(id);
  XFlush(m_display);

  if (&window == m_mainWindow) {
    m_mainWindow = nullptr;
    m_quit = true;
  }
  FinishNativeDestruction(window);
}

}  // namespace mirabo
