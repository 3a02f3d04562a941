// Headless backend: the saver without a display and without waiting, for the tests, the
// benchmarks, the fuzzers and `vxf trace` and `vxf render`.
//
// Implements:
// - window system (HeadlessWindowSystem, here): creation and the first size at once; then the scheduler
//   (scheduler/window_scheduler.h) on a clock of its own that moves only as the caller asks for ticks
//   (RunTicks): each tick is the next wake-up of the timers, every timer with its own id and period
// - device context: the recording context (recording_dc.h) draws nothing and records lines, fills, text
//   and the logo's copies as trace events; or the cairo backend's context on an image (raster_surface.h)
// - message boxes (recording_message_boxes.h): each recorded as an error event and closed at once, or
//   kept open until the caller closes it
// - files (memory_input_file.h): contents held in memory by path
// - screen (fixed_screen.h): monitors of given sizes, side by side from the origin
//
// Does not implement / does differently from a real platform:
// - input only as the caller gives it (TypeCharacter, PressNavigationKey, PressLeftButton, MovePointer,
//   ReleaseLeftButton), each delivered as the platform would, then the closes and erases it asked for;
//   no activation or display change
// - full screen: the window takes its monitor's rectangle and size, and gives them back after
// - no time passes but the ticks': between two ticks the clock stands still
// - every window draws into the one surface, sized for the window made or resized last
// - styles and the parent are ignored; the main window, the cursor and PostQuit do nothing
// - the recording context measures text by estimate (17/32 of the font's height a character)
// - no profile (vxf and the tests' fixture take the posix backend's INI profile); no folders of designs

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/trace_event.h"
#include "platform/screen_metrics.h"
#include "platform/window.h"
#include "scheduler/scheduler_clock.h"
#include "scheduler/window_scheduler.h"

namespace mirabo {

// What a headless window draws into: nothing but a record, or an image.
class ClientSurface {
 public:
  virtual ~ClientSurface() = default;
  virtual void Resize(int /*width*/, int /*height*/) {}
  virtual std::unique_ptr<DeviceContext> OpenDC() = 0;
};

// Runs windows from a tick count (see the top of this file). A window's screen
// is found among the monitors of `screen` from its rectangle (ScreenOfArea; a
// child's rectangle is taken as given). While there are several windows, each
// one's erase and timer handlers are announced in the trace (a window event)
// before they run.
class HeadlessWindowSystem : public WindowSystem, private SchedulerHost {
 public:
  HeadlessWindowSystem(ClientSurface& surface, TraceSink& sink, ScreenMetrics& screen);
  ~HeadlessWindowSystem() override;

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;

  // Runs `ticks` ticks (numbered on from earlier runs) while a window has a
  // timer. Each carries out the closes and erases that wait, moves the clock
  // to the next deadline, and delivers the timers due then, in the order of
  // the windows' creation; the closes and erases those handlers asked for
  // follow, then `afterTick`.
  void RunTicks(int ticks, const std::function<void(int tick)>& afterTick = {});
  // The time of the clock, from 0 at the start; it moves only with the ticks.
  std::chrono::milliseconds Now() const;
  // Erases the windows that wait for it, as a paint would.
  void PaintIfInvalid();
  // Destroys every window: their last messages, then PostNcDestroy.
  void DestroyAllWindows();
  bool HasWindow() const { return !m_natives.empty(); }
  int WindowCount() const { return static_cast<int>(m_natives.size()); }
  // Of the living window `index` (0: the first of them): the title it set,
  // and whether it has asked to close.
  std::string Title(int index) const;
  // The style it was made with, and where it lies on the desktop.
  uint32_t Style(int index) const;
  Rect WindowRect(int index) const;
  bool CloseRequested(int index) const;
  // Resizes the living window `index` as a user would, and delivers the size.
  void ResizeWindow(int index, int width, int height);
  // Whether it is full screen (NativeWindow::SetFullScreen).
  bool FullScreen(int index) const;

  // Input to the living window `index`, as a user would give it: a key that
  // types `character` (OnKeyDown, then OnChar); a navigation key (OnKeyDown,
  // then OnNavigationKey); the left button pressed (OnLeftButtonDown, then
  // OnButtonDown) and released at a place of the client area; the pointer
  // moved there. The closes and erases the handlers asked for follow.
  void TypeCharacter(int index, uint32_t character);
  void PressNavigationKey(int index, NavigationKey key);
  void PressLeftButton(int index, int x, int y);
  void MovePointer(int index, int x, int y);
  void ReleaseLeftButton(int index, int x, int y);

 private:
  class Native;

  void CarryOutClose(NativeWindow& native) override;
  void BeforeHandler(NativeWindow& native) override;
  void DeliverClosesAndErases();
  void Destroy(Native& native);
  // Calls a handler of the living window `index`.
  template <class Handler, class... Args>
  void Deliver(int index, Handler handler, Args... args);
  void Resize(Native& native, const Rect& rect);

  ClientSurface& m_surface;
  TraceSink& m_sink;
  ScreenMetrics& m_screen;
  ManualClock m_clock;
  WindowScheduler m_scheduler{m_clock, *this};
  std::vector<std::unique_ptr<Native>> m_natives;
  int m_windowsCreated = 0;
  int m_ticksRun = 0;
};

}  // namespace mirabo
