// Headless backend: the saver without a display and without waiting, for the tests, the
// benchmarks, the fuzzers and `vxf trace` and `vxf render`.
//
// Implements:
// - window system (HeadlessWindowSystem, here): creation and the first size at once, then the ticks
//   the caller asks for (RunTicks); erasing before the next tick; PostClose destroys after the tick
// - device context: the recording context (recording_dc.h) draws nothing and records lines, fills, text
//   and the logo's copies as trace events; or the cairo backend's context on an image (raster_surface.h)
// - message boxes (recording_message_boxes.h): return at once, each recorded as an error event
// - files (memory_input_file.h): contents held in memory by path
// - screen (fixed_screen.h): monitors of given sizes, side by side from the origin
//
// Does not implement / does differently from a real platform:
// - no input, activation or display change: only the creation, size, timer, erase and destruction
//   handlers run
// - one timer a window: any id starts or stops it, it ticks as id 1, and its period is ignored
// - every window draws into the one surface, sized for the window made or resized last
// - styles and the parent are ignored; the main window, the cursor and PostQuit do nothing
// - the recording context measures text by estimate (17/32 of the font's height a character)
// - no profile (vxf and the tests' fixture take the posix backend's INI profile); no folders of designs

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/trace_event.h"
#include "platform/screen_metrics.h"
#include "platform/window.h"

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
// one's handlers are announced in the trace (a window event) before they run.
class HeadlessWindowSystem : public WindowSystem {
 public:
  HeadlessWindowSystem(ClientSurface& surface, TraceSink& sink, ScreenMetrics& screen);
  ~HeadlessWindowSystem() override;

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;

  // Delivers `ticks` timer ticks (numbered on from earlier runs) while a
  // window lives and has a timer, to each window in the order of creation;
  // `afterTick` runs after each tick's erasing. A close request destroys its
  // window after the tick.
  void RunTicks(int ticks, const std::function<void(int tick)>& afterTick = {});
  // Erases the windows that wait for it, as a paint would.
  void PaintIfInvalid();
  // Destroys every window: their last messages, then PostNcDestroy.
  void DestroyAllWindows();
  bool HasWindow() const { return !m_natives.empty(); }
  int WindowCount() const { return static_cast<int>(m_natives.size()); }
  // Of the living window `index` (0: the first of them): the title it set,
  // and whether it has asked to close.
  std::string Title(int index) const;
  bool CloseRequested(int index) const;
  // Resizes the living window `index` as a user would, and delivers the size.
  void ResizeWindow(int index, int width, int height);

 private:
  class Native;

  void Announce(const Native& native);
  void Paint(Native& native);
  void Destroy(Native& native);

  ClientSurface& m_surface;
  TraceSink& m_sink;
  ScreenMetrics& m_screen;
  std::vector<std::unique_ptr<Native>> m_natives;
  int m_windowsCreated = 0;
  int m_ticksRun = 0;
};

}  // namespace mirabo
