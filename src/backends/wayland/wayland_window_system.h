// Wayland backend: the Linux saver's surfaces, event loop and boxes on a Wayland compositor; it draws
// with the cairo backend into shared-memory buffers.
//
// Implements:
// - window system (WaylandWindowSystem, here): full-screen popups as layer-shell surfaces on the overlay
//   layer of their output (keyboard exclusive), or full-screen toplevels where the compositor has no
//   layer shell; background windows on the background layer (no input at all; none without a layer
//   shell); framed top-level windows (title, app id mirabokun, server-side decorations where offered,
//   resized and closed by the compositor); one loop (poll) serves them all
// - device context: the cairo backend's on a buffer's image, through a recorder of each call's box
//   (damage_recording_dc.h); two buffers a surface, kept whole by copying what changed
//   (buffer_ages.h); a commit a round sends only the boxes drawn
// - posted closes, erases and timers (scheduler/window_scheduler.h, on the steady clock); while the
//   compositor holds both buffers, the window's timers and erases wait
// - screen (wayland_display.h, output_layout.h): each output in pixels, placed at its logical place
//   times the largest scale; outputs that come or go reach the full-screen windows
// - input (wayland_seat.h): keys through xkbcommon (Alt held makes a system key; OnChar for a key that
//   types one Latin-1 character), pointer moves in pixels, the left, middle and right buttons and
//   the wheel; the pointer is hidden over saver surfaces
// - the resolution is 96 dpi times the output's scale, so text and the logo are sized per monitor
// - message boxes (wayland_message_boxes.h): toplevels of the loop showing the cairo backend's picture
//   of a box, fixed to its size; not modal: the program runs until every box has been closed
// - app shell (wayland_app_shell.h): the About text and how to change the settings, in such boxes
//
// Does not implement / does differently from Windows:
// - no settings sheet, profile or files of its own: the posix backend's INI profile and files serve
// - no windows of other programs: no preview into a given window
// - the pointer coming over a surface is no move, but a window's first position; the keyboard
//   leaving is no loss of the activation (virtual keyboards come and go); OnActivate, OnActivateApp
//   and OnNcActivate never come
// - top-level windows get keys, the pointer and the left button's release (the compositor keeps the
//   pointer on the surface while a button is held); background windows nothing; only navigation
//   keys repeat (OnNavigationKey, cursor block and keypad, navigation_key_symbols.h), at the
//   compositor's rate (key_repeat.h); full screen for a top-level window is xdg_toplevel's
// - the only system command is the compositor's close
// - a window's timers wait for its first configure and a buffer to draw into; what an input handler
//   draws while the compositor holds both buffers is lost, and the window is erased whole once one
//   is free
// - a box goes where the compositor puts it, and closes on any button's press over OK
// - a lost connection ends the program with one line (exit status 1)

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backends/wayland/key_repeat.h"
#include "backends/wayland/wayland_display.h"
#include "backends/wayland/wayland_seat.h"
#include "platform/window.h"
#include "scheduler/scheduler_clock.h"
#include "scheduler/window_scheduler.h"

namespace mirabo {

// Surfaces for window objects on one compositor, and the one loop of the
// program (see the top of this file). Each handler runs inside CallHandler.
class WaylandWindowSystem : public WindowSystem, private SchedulerHost, private SeatSink {
 public:
  explicit WaylandWindowSystem(WaylandDisplay& display);
  ~WaylandWindowSystem() override;

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;
  void SetMainWindow(Window* window) override { m_mainWindow = window; }

  // Runs while a box is open, and otherwise until the main window has been
  // destroyed, a window has asked to quit or no window is left. The quit is
  // taken: a later Run goes on while windows live.
  void Run();
  // Once `fd` is readable (a termination signal has come), every window is
  // destroyed (a box's `closed` does not run) and Run ends.
  void StopWhenReadable(int fd) { m_stopDescriptor = fd; }

  // A window that keeps the program running while it lives, though it is
  // no saver window (a message box); the loop serves it like the others.
  void KeepRunningWhile(Window& box, bool open);

  WaylandDisplay& display() const { return m_display; }

  class Native;

 private:
  friend class Native;
  friend struct NativeListeners;

  bool Finished() const;
  void Step();
  void HoldWhereNothingCanBeDrawn();
  void CommitDrawn();
  void WaitForWork();
  void Stop();
  void Destroy(Native& native);
  void TellDisplayChange();
  Native* Find(wl_surface* surface) const;
  void CarryOutClose(NativeWindow& native) override;

  void PointerEntered(wl_surface* surface, uint32_t serial, double x, double y) override;
  void PointerMoved(wl_surface* surface, double x, double y) override;
  void ButtonPressed(wl_surface* surface, bool left, double x, double y) override;
  void LeftButtonReleased(wl_surface* surface, double x, double y) override;
  void WheelTurned(wl_surface* surface) override;
  void KeyPressed(wl_surface* surface, uint32_t key, bool altHeld, uint32_t symbol, uint32_t character) override;
  void KeyReleased(uint32_t key) override { m_repeat.Release(key); }
  void KeyboardLeft() override { m_repeat.Stop(); }
  void KeyRepeatRate(int32_t perSecond, int32_t delayMs) override { m_repeat.SetRate(perSecond, delayMs); }
  void RepeatHeldKey();
  void DeliverMouseMove(Native& native, double x, double y);

  WaylandDisplay& m_display;
  SteadyClock m_clock;
  WindowScheduler m_scheduler{m_clock, *this};
  WaylandSeat m_seat;
  // The navigation key held over a top-level window, and where it goes.
  KeyRepeat m_repeat;
  wl_surface* m_repeatSurface = nullptr;
  NavigationKey m_repeatKey = NavigationKey::kLeft;
  std::vector<std::unique_ptr<Native>> m_natives;
  std::vector<Window*> m_boxes;
  Window* m_mainWindow = nullptr;
  bool m_quit = false;
  int m_stopDescriptor = -1;
  bool m_stopped = false;
};

}  // namespace mirabo
