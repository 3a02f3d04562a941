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

// Saver windows over Xlib and the one event loop of the program. A popup
// covers its rectangle (a monitor) above every other window
// (override-redirect), and hides the pointer; the first one takes the
// keyboard and the pointer for all; popups hear of monitor changes. A child
// fills the given window and follows its size. A top-level window is an
// ordinary one that the window manager frames, titles and closes. Timers tick from the loop, which sleeps in
// poll() until the next deadline or the next event. Each handler runs inside
// CallHandler, as on Windows.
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
