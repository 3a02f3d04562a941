#include "backends/headless/headless_window_system.h"

namespace mirabo {

class HeadlessWindowSystem::Native : public NativeWindow {
 public:
  Native(HeadlessWindowSystem& system, const Rect& client) : m_system(system), m_client(client) {}

  std::unique_ptr<DeviceContext> GetClientDC() override { return m_system.m_surface.OpenDC(); }
  Rect GetClientRect() override { return m_client; }
  void InvalidateAndErase() override {
    TraceEvent event;
    event.kind = TraceEvent::Kind::kClear;
    m_system.m_sink.Record(event);
    m_needsErase = true;
  }
  // Ticks come from RunTicks, one per call whatever the period: any period
  // runs the timer, as on Windows and X, where one under 10 ms is 10 ms.
  bool SetTimer(int /*id*/, int /*periodMs*/) override {
    m_timerRunning = true;
    return true;
  }
  void KillTimer(int /*id*/) override { m_timerRunning = false; }
  void PostClose() override { m_closeRequested = true; }

  HeadlessWindowSystem& m_system;
  Rect m_client;
  bool m_needsErase = true;  // the first paint erases
  bool m_closeRequested = false;
  bool m_timerRunning = false;
};

HeadlessWindowSystem::HeadlessWindowSystem(ClientSurface& surface, TraceSink& sink)
    : m_surface(surface), m_sink(sink) {}

HeadlessWindowSystem::~HeadlessWindowSystem() { DestroyWindow(); }

bool HeadlessWindowSystem::CreateNativeWindow(Window& window, uint32_t /*style*/, const Rect& rect,
                                              uintptr_t /*parent*/) {
  if (m_window != nullptr || rect.Width() <= 0 || rect.Height() <= 0) return false;
  m_native = std::make_unique<Native>(*this, Rect{0, 0, rect.Width(), rect.Height()});
  m_surface.Resize(rect.Width(), rect.Height());
  window.AttachNative(m_native.get());
  m_window = &window;
  if (CallHandler(window, &Window::OnCreate) == -1) {
    window.AttachNative(nullptr);
    m_window = nullptr;
    m_native.reset();
    return false;
  }
  CallHandler(window, &Window::OnSize, rect.Width(), rect.Height());
  return true;
}

void HeadlessWindowSystem::PaintIfInvalid() {
  if (m_window == nullptr || !m_native->m_needsErase) return;
  m_native->m_needsErase = false;
  const std::unique_ptr<DeviceContext> dc = m_surface.OpenDC();
  CallHandler(*m_window, &Window::OnEraseBkgnd, *dc);
}

void HeadlessWindowSystem::RunTicks(int ticks, const std::function<void(int)>& afterTick) {
  for (int i = 0; i < ticks && m_window != nullptr && m_native->m_timerRunning; ++i) {
    PaintIfInvalid();
    TraceEvent event;
    event.kind = TraceEvent::Kind::kTick;
    event.values[0] = ++m_ticksRun;
    m_sink.Record(event);
    CallHandler(*m_window, &Window::OnTimer, 1);
    if (m_native->m_closeRequested) {
      DestroyWindow();
      break;
    }
    PaintIfInvalid();
    if (afterTick) afterTick(m_ticksRun);
  }
}

void HeadlessWindowSystem::DestroyWindow() {
  if (m_window == nullptr) return;
  Window& window = *m_window;
  CallHandler(window, &Window::OnDestroy);
  m_window = nullptr;
  m_native.reset();
  FinishNativeDestruction(window);
}

}  // namespace mirabo
