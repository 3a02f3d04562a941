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

// Runs windows without a display: creation and the first size message at
// once, then timer ticks from a loop driven by a tick count, so tests never
// wait. Erasing happens before the next tick, as a paint would. A window's
// screen is found among the monitors of `screen` from its rectangle
// (ScreenOfArea; a child's rectangle is taken as given). Every window draws into the one surface;
// while there are several, each one's handlers are announced in the trace
// (a window event) before they run.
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
  void DestroyWindow();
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
