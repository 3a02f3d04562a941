// Web backend: the saver in a browser page, compiled to WebAssembly; it draws with the pixels backend
// into plain buffers that the page shows on its stage (a canvas).
//
// Implements:
// - window system (WebWindowSystem, here): every window fills the stage or its given rectangle of it;
//   the stage shows the window made last; posted closes, erases and timers through the scheduler
//   (scheduler/window_scheduler.h) on the page's clock (page_clock.h), each round woken by one
//   emscripten_set_timeout for the next deadline or by the page's input
// - device context: the pixels backend's buffer context on the window's own buffer, in ImageData byte
//   order; text drawn by the page's canvas (canvas_text_painter.h); after each round only the changed
//   rectangle is presented (PagePresent)
// - input as the page reports it, to the window shown: keys (OnKeyDown or OnSysKeyDown, then OnChar),
//   pointer moves in device pixels, buttons (the left's press and release at a place), the wheel
// - screen (stage_screen.h): the stage's size in device pixels as the one monitor; a new size reaches
//   every window as OnDisplayChange, and a top-level window is resized to it
// - message boxes (page_message_boxes.h): told to the page, closed at once
// - profile (memory_profile.h): held in memory for the run; files: none here (the program holds
//   the designs the page hands in with the headless backend's MemoryFileOpener)
// - full screen of a top-level window, the pointer's hiding and the title through the page
//
// Does not implement / does differently from Windows:
// - no activation: OnActivate, OnActivateApp and OnNcActivate never come
// - no parent windows of other programs: a preview into a given window cannot be made
// - no system commands, no nested loops; PostQuit does nothing (the page lives on)
// - a window closed is gone: the caller hears of it after the round (SetAfterRound) and may make another

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "backends/web/page_clock.h"
#include "backends/web/stage_screen.h"
#include "platform/window.h"
#include "scheduler/window_scheduler.h"

namespace mirabo {

class TextPainter;

// Windows for window objects on the page's stage (see the top of this file).
// Each handler runs inside CallHandler.
class WebWindowSystem : public WindowSystem, private SchedulerHost {
 public:
  WebWindowSystem(StageScreen& screen, TextPainter& text);
  ~WebWindowSystem() override;

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;

  // Runs after each round's delivery, before the stage is presented: the
  // program may make windows in place of those that closed.
  void SetAfterRound(std::function<void()> afterRound) { m_afterRound = std::move(afterRound); }

  // The page's input, for the window the stage shows, each followed by a
  // round. Places are in the stage's device pixels.
  void KeyDown(bool altHeld, uint32_t character);
  // One of the keys NavigationKey names: OnKeyDown, then OnNavigationKey.
  void NavigationKeyDown(NavigationKey key);
  void PointerMoved(int x, int y);
  // `button`: 0 left, 1 middle, 2 right, as the page numbers them.
  void ButtonPressed(int button, int x, int y);
  void ButtonReleased(int button, int x, int y);
  void WheelTurned();
  // A round, after the program changed a window for the page outside its
  // input (a seek from a slider of the page), so that the stage shows it.
  void RunRound() { Round(); }
  // The stage has its new size (StageScreen::SetSize): every window hears of it.
  void DisplayChanged();

  // Time held still, then `ticks` ticks run from one deadline to the next as
  // the headless backend runs them; for the browser tests.
  void HoldTime(bool held);
  void RunTicks(int ticks);

  // Every window destroyed: their last messages, then PostNcDestroy.
  void DestroyAllWindows();
  int WindowCount() const { return static_cast<int>(m_natives.size()); }
  // The pixels of the window the stage shows (null without one), its size.
  const uint32_t* ShownPixels() const;
  ScreenSize ShownSize() const;

  class Native;

 private:
  friend class Native;

  void CarryOutClose(NativeWindow& native) override;
  void Destroy(Native& native);
  Native* Shown() const;
  // Delivers what the scheduler holds, lets the program follow, presents,
  // and arms the wake-up for the next deadline.
  void Round();
  void Present();
  void ArmWakeUp();
  static void WakeUp(void* system);

  StageScreen& m_screen;
  TextPainter& m_text;
  PageClock m_clock;
  WindowScheduler m_scheduler{m_clock, *this};
  std::vector<std::unique_ptr<Native>> m_natives;
  std::function<void()> m_afterRound;
  uint64_t m_windowsMade = 0;
  uint64_t m_presented = 0;  // the number of the window the stage showed last
  long m_wakeUp = 0;         // the timeout armed, 0 for none
};

}  // namespace mirabo
