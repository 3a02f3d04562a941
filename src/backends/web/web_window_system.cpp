#include "backends/web/web_window_system.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <chrono>

#include "backends/web/page_calls.h"
#include "backends/web/stage_buffer.h"
#include "scheduler/scheduled_native_window.h"

namespace mirabo {

class WebWindowSystem::Native : public ScheduledNativeWindow {
 public:
  Native(WebWindowSystem& system, Window& window, uint32_t style, const Rect& rect, uint64_t number)
      : ScheduledNativeWindow(system.m_scheduler),
        m_system(system),
        m_window(window),
        m_style(style),
        m_rect(rect),
        m_number(number),
        m_buffer(rect.Width(), rect.Height(), system.m_text, system.m_screen.LogPixels()) {}

  std::unique_ptr<DeviceContext> GetClientDC() override { return m_buffer.OpenDC(); }
  Rect GetClientRect() override { return Rect{0, 0, m_rect.Width(), m_rect.Height()}; }
  Rect GetMonitorRect() override { return ScreenOfArea(m_system.m_screen.GetMonitors(), m_rect); }
  void HideCursor() override { PageHideCursor(true); }
  void SetTitle(const std::string& title) override { PageSetTitle(title); }
  void SetFullScreen(bool fullScreen) override {
    if (m_style & kWindowTopLevel) PageSetFullScreen(fullScreen);
  }

  // A top-level window takes the stage's size, as a maximised window would.
  void Resize(int width, int height) {
    m_rect = Rect{m_rect.left, m_rect.top, m_rect.left + width, m_rect.top + height};
    m_buffer.Resize(width, height);
    CallHandler(m_window, &Window::OnSize, width, height);
  }

  WebWindowSystem& m_system;
  Window& m_window;
  uint32_t m_style;
  Rect m_rect;
  uint64_t m_number;  // from 1, in the order of creation
  StageBuffer m_buffer;
};

WebWindowSystem::WebWindowSystem(StageScreen& screen, TextPainter& text) : m_screen(screen), m_text(text) {}

WebWindowSystem::~WebWindowSystem() {
  if (m_wakeUp != 0) emscripten_clear_timeout(m_wakeUp);
  for (const auto& native : m_natives) native->m_window.AttachNative(nullptr);
}

bool WebWindowSystem::CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) {
  // No window of another program can be filled here, nor a desktop's background.
  if (parent != 0 || (style & kWindowBackground) || rect.Width() <= 0 || rect.Height() <= 0) return false;
  auto made = std::make_unique<Native>(*this, window, style, rect, ++m_windowsMade);
  Native& native = *made;
  m_natives.push_back(std::move(made));
  window.AttachNative(&native);
  m_scheduler.AddWindow(native, window);
  if (CallHandler(window, &Window::OnCreate) == -1) {
    // The object stays the caller's, as when Windows fails a creation.
    window.AttachNative(nullptr);
    m_scheduler.RemoveWindow(native);
    m_natives.pop_back();
    return false;
  }
  CallHandler(window, &Window::OnSize, rect.Width(), rect.Height());
  // The first paint erases, as when a real window is first shown.
  m_scheduler.InvalidateAndErase(native);
  ArmWakeUp();
  return true;
}

WebWindowSystem::Native* WebWindowSystem::Shown() const {
  return m_natives.empty() ? nullptr : m_natives.back().get();
}

const uint32_t* WebWindowSystem::ShownPixels() const {
  const Native* shown = Shown();
  return shown == nullptr ? nullptr : shown->m_buffer.Pixels();
}

ScreenSize WebWindowSystem::ShownSize() const {
  const Native* shown = Shown();
  return shown == nullptr ? ScreenSize{0, 0} : ScreenSize{shown->m_rect.Width(), shown->m_rect.Height()};
}

// A key that types one character reports it after the key itself, as
// Windows' WM_CHAR follows WM_KEYDOWN.
void WebWindowSystem::KeyDown(bool altHeld, uint32_t character) {
  if (Native* native = Shown()) {
    const uint64_t number = native->m_number;
    CallHandler(native->m_window, altHeld ? &Window::OnSysKeyDown : &Window::OnKeyDown);
    // The key's own handler may have closed the window.
    native = Shown();
    if (native != nullptr && native->m_number == number && character != 0) {
      CallHandler(native->m_window, &Window::OnChar, character);
    }
  }
  Round();
}

void WebWindowSystem::NavigationKeyDown(NavigationKey key) {
  if (Native* native = Shown()) {
    const uint64_t number = native->m_number;
    CallHandler(native->m_window, &Window::OnKeyDown);
    native = Shown();
    if (native != nullptr && native->m_number == number) CallHandler(native->m_window, &Window::OnNavigationKey, key);
  }
  Round();
}

// As Windows does: the cursor is set (over a popup hidden, unless the window
// sets it), then the move is reported.
void WebWindowSystem::PointerMoved(int x, int y) {
  if (Native* native = Shown()) {
    CallHandler(native->m_window, [native, x, y](Window& window) {
      if (!window.OnSetCursor() && (native->m_style & kWindowPopup)) native->HideCursor();
      window.OnMouseMove(x - native->m_rect.left, y - native->m_rect.top);
    });
  }
  Round();
}

void WebWindowSystem::ButtonPressed(int button, int x, int y) {
  if (Native* native = Shown()) {
    if (button == 0) CallHandler(native->m_window, &Window::OnLeftButtonDown, x - native->m_rect.left, y - native->m_rect.top);
    if (native == Shown()) CallHandler(native->m_window, &Window::OnButtonDown);
  }
  Round();
}

void WebWindowSystem::ButtonReleased(int button, int x, int y) {
  Native* native = Shown();
  if (native != nullptr && button == 0) {
    CallHandler(native->m_window, &Window::OnLeftButtonUp, x - native->m_rect.left, y - native->m_rect.top);
  }
  Round();
}

void WebWindowSystem::WheelTurned() {
  if (Native* native = Shown()) CallHandler(native->m_window, &Window::OnMouseWheel);
  Round();
}

void WebWindowSystem::DisplayChanged() {
  const ScreenSize stage = m_screen.Size();
  std::vector<uint64_t> numbers;
  for (const auto& native : m_natives) numbers.push_back(native->m_number);
  // Looked up by number after each handler: one may close or make windows.
  for (const uint64_t number : numbers) {
    const auto found = std::find_if(m_natives.begin(), m_natives.end(),
                                    [number](const auto& native) { return native->m_number == number; });
    if (found == m_natives.end()) continue;
    Native& native = **found;
    if (native.m_style & kWindowTopLevel) native.Resize(stage.width, stage.height);
    CallHandler(native.m_window, &Window::OnDisplayChange);
  }
  Round();
}

void WebWindowSystem::HoldTime(bool held) {
  m_clock.Hold(held);
  ArmWakeUp();
}

// The headless backend's order: what waits, the clock to the next deadline,
// the timers due then, and what they asked for.
void WebWindowSystem::RunTicks(int ticks) {
  if (!m_clock.Held()) return;
  for (int i = 0; i < ticks; ++i) {
    m_scheduler.DeliverCloses();
    m_scheduler.DeliverErases();
    const std::optional<SchedulerClock::TimePoint> deadline = m_scheduler.NextDeadline();
    if (!deadline) break;
    m_clock.AdvanceTo(*deadline);
    m_scheduler.DeliverDueTimers();
    m_scheduler.DeliverCloses();
    m_scheduler.DeliverErases();
    if (m_afterRound) m_afterRound();
  }
  Present();
}

void WebWindowSystem::Round() {
  m_scheduler.DeliverPending();
  if (m_afterRound) m_afterRound();
  Present();
  ArmWakeUp();
}

// Only what changed since the last present, or the whole of a window the
// stage did not show before.
void WebWindowSystem::Present() {
  Native* shown = Shown();
  if (shown == nullptr) return;
  Rect changed = shown->m_buffer.TakeChangedRect();
  if (shown->m_number != m_presented) {
    m_presented = shown->m_number;
    changed = Rect{0, 0, shown->m_rect.Width(), shown->m_rect.Height()};
  }
  if (changed.Width() > 0 && changed.Height() > 0) {
    PagePresent(shown->m_buffer.Pixels(), shown->m_rect.Width(), shown->m_rect.Height(), changed);
  }
}

void WebWindowSystem::ArmWakeUp() {
  if (m_wakeUp != 0) emscripten_clear_timeout(m_wakeUp);
  m_wakeUp = 0;
  std::optional<std::chrono::nanoseconds> wait = m_scheduler.TimeUntilWork();
  // Held time moves only with RunTicks: only what waits now is served.
  if (!wait || (m_clock.Held() && *wait > std::chrono::nanoseconds::zero())) return;
  const double ms = std::chrono::duration<double, std::milli>(*wait).count();
  m_wakeUp = emscripten_set_timeout(&WebWindowSystem::WakeUp, ms, this);
}

void WebWindowSystem::WakeUp(void* system) {
  auto& self = *static_cast<WebWindowSystem*>(system);
  self.m_wakeUp = 0;
  self.Round();
}

void WebWindowSystem::CarryOutClose(NativeWindow& native) { Destroy(static_cast<Native&>(native)); }

void WebWindowSystem::Destroy(Native& native) {
  Window& window = native.m_window;
  CallHandler(window, &Window::OnDestroy);
  m_scheduler.RemoveWindow(native);
  std::erase_if(m_natives, [&native](const auto& held) { return held.get() == &native; });
  FinishNativeDestruction(window);
}

}  // namespace mirabo

namespace mirabo {

void WebWindowSystem::DestroyAllWindows() {
  while (!m_natives.empty()) Destroy(*m_natives.back());
}

}  // namespace mirabo
