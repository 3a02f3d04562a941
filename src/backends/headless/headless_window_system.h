#pragma once

#include <functional>
#include <memory>

#include "backends/headless/trace_event.h"
#include "platform/window.h"

namespace mirabo {

// What a headless window draws into: nothing but a record, or an image.
class ClientSurface {
 public:
  virtual ~ClientSurface() = default;
  virtual void Resize(int /*width*/, int /*height*/) {}
  virtual std::unique_ptr<DeviceContext> OpenDC() = 0;
};

// Runs one window without a display: creation and the first size message at
// once, then timer ticks from a loop driven by a tick count, so tests never
// wait. Erasing happens before the next tick, as a paint would.
class HeadlessWindowSystem : public WindowSystem {
 public:
  HeadlessWindowSystem(ClientSurface& surface, TraceSink& sink);
  ~HeadlessWindowSystem() override;

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;

  // Delivers `ticks` timer ticks (numbered on from earlier runs) while the
  // window lives and has a timer; `afterTick` runs after each tick's erasing.
  void RunTicks(int ticks, const std::function<void(int tick)>& afterTick = {});
  // Erases the window if it waits for it, as a paint would.
  void PaintIfInvalid();
  // Destroys the window: its last messages, then PostNcDestroy.
  void DestroyWindow();
  bool HasWindow() const { return m_window != nullptr; }

 private:
  class Native;

  ClientSurface& m_surface;
  TraceSink& m_sink;
  Window* m_window = nullptr;
  std::unique_ptr<Native> m_native;
  int m_ticksRun = 0;
};

}  // namespace mirabo
