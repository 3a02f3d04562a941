/*
 * Runs windows without a display by calling their handlers directly from a loop that counts ticks.
 * Each window has a Native, kept in m_natives, whose methods mostly just set flags: an erase
 * wanted, a timer running, a close requested. RunTicks and Paint act on those flags later, outside
 * the call that set them. Handlers draw through contexts opened on the one shared surface, while
 * ticks, clears and window changes go to the trace sink.
 */
#include "backends/headless/headless_window_system.h"

#include <algorithm>

namespace mirabo {

class HeadlessWindowSystem::Native : public NativeWindow {
 public:
  Native(HeadlessWindowSystem& system, Window& window, const Rect& rect, int number)
      : m_system(system), m_window(window), m_rect(rect), m_number(number) {}

  std::unique_ptr<DeviceContext> GetClientDC() override { return m_system.m_surface.OpenDC(); }
  Rect GetClientRect() override { return Rect{0, 0, m_rect.Width(), m_rect.Height()}; }
  Rect GetMonitorRect() override { return ScreenOfArea(m_system.m_screen.GetMonitors(), m_rect); }
  // Each call is recorded at once, but several before the next paint lead to a single erase.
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
  void SetTitle(const std::string& title) override { m_title = title; }

  HeadlessWindowSystem& m_system;
  Window& m_window;
  Rect m_rect;
  int m_number;  // from 1, in the order of creation
  bool m_needsErase = true;  // the first paint erases
  bool m_closeRequested = false;
  bool m_timerRunning = false;
  std::string m_title;
};

HeadlessWindowSystem::HeadlessWindowSystem(ClientSurface& surface, TraceSink& sink, ScreenMetrics& screen)
    : m_surface(surface), m_sink(sink), m_screen(screen) {}

// OnDestroy handlers still run from here, so the surface, sink and screen, held by reference, must
// outlive this object.
HeadlessWindowSystem::~HeadlessWindowSystem() { DestroyAllWindows(); }

bool HeadlessWindowSystem::CreateNativeWindow(Window& window, uint32_t /*style*/, const Rect& rect,
                                              uintptr_t /*parent*/) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return false;
  auto created = std::make_unique<Native>(*this, window, rect, m_windowsCreated + 1);
  Native& native = *created;
  // The surface has its size and the native is attached before OnCreate, so that handler can
  // already draw or ask for its client area.
  m_surface.Resize(rect.Width(), rect.Height());
  window.AttachNative(&native);
  m_natives.push_back(std::move(created));
  if (CallHandler(window, &Window::OnCreate) == -1) {
    window.AttachNative(nullptr);
    m_natives.pop_back();
    return false;
  }
  // Counted only on success, so a window refused by OnCreate leaves its number to the next one.
  ++m_windowsCreated;
  CallHandler(window, &Window::OnSize, rect.Width(), rect.Height());
  return true;
}

std::string HeadlessWindowSystem::Title(int index) const {
  return m_natives.at(static_cast<size_t>(index))->m_title;
}

bool HeadlessWindowSystem::CloseRequested(int index) const {
  return m_natives.at(static_cast<size_t>(index))->m_closeRequested;
}

void HeadlessWindowSystem::ResizeWindow(int index, int width, int height) {
  Native& native = *m_natives.at(static_cast<size_t>(index));
  native.m_rect.right = native.m_rect.left + width;
  native.m_rect.bottom = native.m_rect.top + height;
  m_surface.Resize(width, height);
  CallHandler(native.m_window, &Window::OnSize, width, height);
}

void HeadlessWindowSystem::Announce(const Native& native) {
  // Living windows count here, so announcements stop once closing leaves a single one.
  if (m_natives.size() < 2) return;
  TraceEvent event;
  event.kind = TraceEvent::Kind::kWindow;
  event.values[0] = native.m_number;
  m_sink.Record(event);
}

void HeadlessWindowSystem::Paint(Native& native) {
  if (!native.m_needsErase) return;
  // Cleared before the handler runs, so an erase requested from inside it is kept for the next
  // paint.
  native.m_needsErase = false;
  Announce(native);
  const std::unique_ptr<DeviceContext> dc = m_surface.OpenDC();
  CallHandler(native.m_window, &Window::OnEraseBkgnd, *dc);
}

void HeadlessWindowSystem::PaintIfInvalid() {
  for (size_t i = 0; i < m_natives.size(); ++i) Paint(*m_natives[i]);
}

void HeadlessWindowSystem::RunTicks(int ticks, const std::function<void(int)>& afterTick) {
  const auto ticking = [this] {
    return std::any_of(m_natives.begin(), m_natives.end(), [](const auto& native) { return native->m_timerRunning; });
  };
  for (int i = 0; i < ticks && ticking(); ++i) {
    PaintIfInvalid();
    TraceEvent event;
    event.kind = TraceEvent::Kind::kTick;
    // The count outlasts the call: if a timer keeps running, RunTicks(3) then RunTicks(2) on a new
    // object record ticks 1 to 3, then 4 and 5.
    event.values[0] = ++m_ticksRun;
    m_sink.Record(event);
    // By index: a handler may make or end windows.
    for (size_t w = 0; w < m_natives.size(); ++w) {
      // This reference survives growth of the list, which moves only the owning pointers.
      Native& native = *m_natives[w];
      if (!native.m_timerRunning) continue;
      Announce(native);
      CallHandler(native.m_window, &Window::OnTimer, 1);
    }
    // Collected first, because Destroy erases from m_natives and would invalidate a loop over it.
    std::vector<Native*> closing;
    for (const auto& native : m_natives) {
      if (native->m_closeRequested) closing.push_back(native.get());
    }
    for (Native* native : closing) Destroy(*native);
    // The tick that closes the last window is recorded but gets no afterTick.
    if (m_natives.empty()) break;
    PaintIfInvalid();
    if (afterTick) afterTick(m_ticksRun);
  }
}

void HeadlessWindowSystem::Destroy(Native& native) {
  // Fetched first: erasing the entry frees `native`, but the window is still needed to finish.
  Window& window = native.m_window;
  CallHandler(window, &Window::OnDestroy);
  std::erase_if(m_natives, [&native](const auto& entry) { return entry.get() == &native; });
  FinishNativeDestruction(window);
}

void HeadlessWindowSystem::DestroyAllWindows() {
  while (!m_natives.empty()) Destroy(*m_natives.front());
}

}  // namespace mirabo
