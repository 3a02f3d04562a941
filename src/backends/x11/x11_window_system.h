// X11 backend: the Linux saver's windows, event loop and boxes over Xlib; it draws with the cairo
// backend.
//
// Implements:
// - window system (X11WindowSystem, here): full-screen popups, children that fill a given window and end
//   with it, framed top-level windows; one loop (ppoll) serves them all and every box
// - device context: the cairo backend's on a cairo-xlib surface; exact pixels go out as core X
//   rectangles on a TrueColor visual (x11_pixel_target.h), text and the logo through cairo
// - posted closes, erases and timers (scheduler/window_scheduler.h, on the steady clock): each deadline
//   the last one plus the period, never under 10 ms; timers of one period share their phase, so
//   several windows tick in one wake-up
// - screen (x11_connection.h, x11_monitors.h): RandR 1.5's monitors, else Xinerama's, else the whole
//   screen; mirrored monitors count once; a RandR change reaches the full-screen windows
// - message boxes (x11_message_box.h): our own window drawn with cairo: the text, a sign for an error or
//   a warning, one OK button; not modal: the loop serves it beside the saver windows, which keep
//   ticking, and the program runs until every box has been closed
// - app shell (x11_app_shell.h): the About text in such a box; for the settings, a box naming `vxf config`
// - window ids (x11_window_id.h): the largest an X window can have, which the command line's ids are
//   read against
//
// Does not implement / does differently from Windows:
// - no settings sheet, profile or files of its own: the posix backend's INI profile and files serve
// - full-screen windows are override-redirect; the first grabs the keyboard and the pointer for all
// - under XWayland: focus set to no window is no loss (its window manager takes back focus it did not
//   give), a hidden ordinary window makes the compositor give the X server the pointer, and the first
//   pointer report, not the pointer's place at the start, is the resting place (xwayland_pointer.h)
// - only full-screen and top-level windows get the pointer and keys; a key with Alt held is a system
//   key; OnChar comes only for a key that types one Latin-1 character, OnNavigationKey for the cursor
//   block and the keypad's (navigation_key_symbols.h); a held key repeats as X repeats it
// - a top-level window's left-button drag is X's implicit grab: moves and the release reach it outside
// - full screen for a top-level window is the window manager's (_NET_WM_STATE_FULLSCREEN); none
//   without one
// - OnActivate(true) names no other window; OnActivateApp(true) and OnNcActivate never come
// - the only system command is the window manager's close button
// - a window's timers wait for its first exposure
// - a box does not block: ShowMessage and the app shell's boxes return while it is open
// - one resolution for every monitor, the desktop's Xft.dpi (else 96 dpi)
// - the pointer is invisible over every saver window but a top-level one
// - an error and a warning show the same red sign; a box is centred on the primary monitor
// - failed X requests are ignored; a lost connection ends the program with one line (exit status 1)

#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <map>
#include <memory>

#include "backends/x11/x11_connection.h"
#include "backends/x11/xwayland_pointer.h"
#include "platform/window.h"
#include "scheduler/scheduler_clock.h"
#include "scheduler/window_scheduler.h"

namespace mirabo {

// A window of ours that is not a saver window (a message box): it gets its
// events from the same loop, which destroys it once it is done.
class X11EventTarget {
 public:
  virtual ~X11EventTarget() = default;
  // False once the window has done its job.
  virtual bool HandleEvent(const XEvent& event) = 0;
};

// Saver windows over Xlib and the one event loop of the program (see the top
// of this file). A popup covers its rectangle, a monitor; a top-level window
// is an ordinary one that the window manager frames, titles and closes. Each
// handler runs inside CallHandler, as on Windows.
class X11WindowSystem : public WindowSystem, private SchedulerHost {
 public:
  explicit X11WindowSystem(X11Connection& connection);
  ~X11WindowSystem() override;

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;
  void SetMainWindow(Window* window) override;

  // Runs while a box is open, and otherwise until the main window has been
  // destroyed, a window has asked to quit or no saver window is left. The
  // quit is taken: a later Run goes on while windows live.
  void Run();

  // Once `fd` is readable (a termination signal has come), every window and
  // every box is destroyed (a box's `done` does not run) and Run ends.
  void StopWhenReadable(int fd) { m_stopDescriptor = fd; }

  // Serves `target`, the window `window` of ours, from the loop until its
  // HandleEvent says it is done; then destroys it and runs `done`.
  void AddEventTarget(::Window window, std::unique_ptr<X11EventTarget> target, std::function<void()> done);
  bool IsOurWindow(::Window window) const;

  X11Connection& connection() const { return m_connection; }

 private:
  class Native;

  struct Target {
    std::unique_ptr<X11EventTarget> window;
    std::function<void()> done;
  };

  bool Finished() const;
  void Step();
  void CarryOutClose(NativeWindow& native) override;
  void Dispatch(const XEvent& event);
  void DispatchToSaver(Native& native, const XEvent& event);
  void TakeInput(Native& native);
  void TellDisplayChange();
  void DeliverMouseMove(Native& native, int x, int y);
  void DeliverTyped(::Window id, XKeyEvent key);
  void HandleFocusOut(Native& native, const XFocusChangeEvent& event);
  void WaitForWork();
  void Stop();
  void Destroy(::Window id, bool goneAlready);
  Native* Find(::Window id) const;

  X11Connection& m_connection;
  Display* m_display;
  SteadyClock m_clock;
  WindowScheduler m_scheduler{m_clock, *this};
  std::map<::Window, std::unique_ptr<Native>> m_natives;
  std::map<::Window, Target> m_targets;
  std::map<::Window, ::Window> m_childOfParent;  // a foreign parent -> our child filling it
  Window* m_mainWindow = nullptr;
  bool m_quit = false;
  int m_stopDescriptor = -1;  // -1: nothing but the windows ends the loop
  bool m_stopped = false;
  bool m_socketReadable = true;
  bool m_inputGrabbed = false;
  bool m_xwayland = false;
  std::unique_ptr<XWaylandPointerLure> m_pointerLure;  // while full-screen windows hold the input under XWayland
  int m_randrEventBase = -1;  // -1: the server has no RandR
};

}  // namespace mirabo
