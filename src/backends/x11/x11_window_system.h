// X11 backend: the Linux saver's windows, event loop and boxes over Xlib; it draws with the cairo
// backend.
//
// Implements:
// - window system (X11WindowSystem, here): full-screen popups, children that fill a given window and end
//   with it, framed top-level windows; one loop (ppoll) serves them all and every modal box
// - device context: the cairo backend's on a cairo-xlib surface; exact pixels go out as core X
//   rectangles on a TrueColor visual (x11_pixel_target.h), text and the logo through cairo
// - timers (tick_schedule.h): each deadline the last one plus the period, never under 10 ms; timers of
//   one period share their phase, so several windows tick in one wake-up
// - screen (x11_connection.h, x11_monitors.h): RandR 1.5's monitors, else Xinerama's, else the whole
//   screen; mirrored monitors count once; a RandR change reaches the full-screen windows
// - message boxes (x11_message_box.h): our own window drawn with cairo: the text, a sign for an error or
//   a warning, one OK button; modal in a nested loop, so the saver keeps ticking
// - app shell (x11_app_shell.h): the About text in such a box; for the settings, a box naming `vxf config`
// - window ids (x11_window_id.h): the largest an X window can have, which the command line's ids are
//   read against
//
// Does not implement / does differently from Windows:
// - no settings sheet, profile or files of its own: the posix backend's INI profile and files serve
// - full-screen windows are override-redirect; the first grabs the keyboard and the pointer for all
// - only full-screen windows get the pointer and keys, top-level ones keys only; a key with Alt held is
//   a system key; OnChar comes only for a key that types one Latin-1 character
// - OnActivate(true) names no other window; OnActivateApp(true) and OnNcActivate never come
// - the only system command is the window manager's close button
// - a window's timers wait for its first exposure
// - the resolution is always 96 dpi; the pointer is invisible over every saver window but a top-level one
// - an error and a warning show the same red sign; a box is centred on the primary monitor
// - failed X requests are ignored; a lost connection ends the program with one line (exit status 1)

#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "backends/x11/tick_schedule.h"
#include "backends/x11/x11_connection.h"
#include "platform/window.h"

namespace mirabo {

// A window of ours that is not a saver window (a message box): it gets its
// events from the same loop.
class X11EventTarget {
 public:
  virtual ~X11EventTarget() = default;
  virtual void HandleEvent(const XEvent& event) = 0;
};

// Saver windows over Xlib and the one event loop of the program (see the top
// of this file). A popup covers its rectangle, a monitor; a top-level window
// is an ordinary one that the window manager frames, titles and closes. Each
// handler runs inside CallHandler, as on Windows.
class X11WindowSystem : public WindowSystem {
 public:
  explicit X11WindowSystem(X11Connection& connection);
  ~X11WindowSystem() override;

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;
  void SetMainWindow(Window* window) override;

  // Runs until the main window has been destroyed or a window asks to quit.
  void Run();
  // Runs until `done` says so: a modal box's loop, which goes on ticking the
  // saver windows. A quit asked for meanwhile ends the outer Run afterwards.
  void RunUntil(const std::function<bool()>& done);

  // Once `fd` is readable (a termination signal has come), every window is
  // destroyed and every loop ends, a modal box's too.
  void StopWhenReadable(int fd) { m_stopDescriptor = fd; }

  void AddEventTarget(::Window window, X11EventTarget& target);
  void RemoveEventTarget(::Window window);
  bool IsOurWindow(::Window window) const;

  X11Connection& connection() const { return m_connection; }

 private:
  class Native;

  void Step(const std::function<bool()>& done);
  void Dispatch(const XEvent& event);
  void DispatchToSaver(Native& native, const XEvent& event);
  void TakeInput(Native& native);
  void TellDisplayChange();
  TickSchedule ScheduleFor(std::chrono::milliseconds period) const;
  void DeliverMouseMove(Native& native, int x, int y);
  void DeliverChar(::Window id, XKeyEvent key);
  void HandleFocusOut(Native& native, const XFocusChangeEvent& event);
  void RunPostedCloses();
  void RunErases();
  void RunDueTimers();
  void WaitForWork();
  void Stop();
  void Destroy(::Window id, bool goneAlready);
  Native* Find(::Window id) const;

  X11Connection& m_connection;
  Display* m_display;
  std::map<::Window, std::unique_ptr<Native>> m_natives;
  std::map<::Window, X11EventTarget*> m_targets;
  std::map<::Window, ::Window> m_childOfParent;  // a foreign parent -> our child filling it
  Window* m_mainWindow = nullptr;
  bool m_quit = false;
  int m_stopDescriptor = -1;  // -1: nothing but the windows ends the loop
  bool m_stopped = false;
  bool m_socketReadable = true;
  bool m_inputGrabbed = false;
  int m_randrEventBase = -1;  // -1: the server has no RandR
};

}  // namespace mirabo
