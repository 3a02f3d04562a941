/*
 * Plays a window system without a display: it creates windows, sizes the one drawing surface,
 * passes on input and moves a manual clock from deadline to deadline. Each Native ties a Window to
 * its rectangle and to the scheduler, which holds the timers, erases and closes and calls back
 * through BeforeHandler and CarryOutClose. Key and pointer methods run the window's handlers
 * first, then the closes and erases that wait. Windows are addressed by their place in m_natives,
 * which shifts when an earlier one is destroyed.
 */
#include "backends/headless/headless_window_system.h"
#include "scheduler/scheduled_native_window.h"

#include <algorithm>

namespace mirabo {

class HeadlessWindowSystem::Native : public ScheduledNativeWindow {
 public:
  Native(HeadlessWindowSystem& system, Window& window, uint32_t style, const Rect& rect, int number)
      : ScheduledNativeWindow(system.m_scheduler),
        m_system(system),
        m_window(window),
        m_style(style),
        m_rect(rect),
        m_number(number) {}

  std::unique_ptr<DeviceContext> GetClientDC() override { return m_system.m_surface.OpenDC(); }
  Rect GetClientRect() override { return Rect{0, 0, m_rect.Width(), m_rect.Height()}; }
  Rect GetMonitorRect() override { return ScreenOfArea(m_system.m_screen.GetMonitors(), m_rect); }
  // The clear event is recorded when the erase is asked for, ahead of the erase itself.
  void InvalidateAndErase() override {
    TraceEvent event;
    event.kind = TraceEvent::Kind::kClear;
    m_system.m_sink.Record(event);
    ScheduledNativeWindow::InvalidateAndErase();
  }
  void SetTitle(const std::string& title) override { m_title = title; }
  void SetFullScreen(bool fullScreen) override {
    // A repeated request must stop here: a second "on" would save the monitor's rectangle over the
    // one to restore.
    if (fullScreen == m_fullScreen) return;
    m_fullScreen = fullScreen;
    if (fullScreen) m_restoredRect = m_rect;
    m_system.Resize(*this, fullScreen ? GetMonitorRect() : m_restoredRect);
  }

  HeadlessWindowSystem& m_system;
  Window& m_window;
  uint32_t m_style;
  Rect m_rect;
  int m_number;  // from 1, in the order of creation
  std::string m_title;
  bool m_fullScreen = false;
  Rect m_restoredRect;  // while full screen
};

HeadlessWindowSystem::HeadlessWindowSystem(ClientSurface& surface, TraceSink& sink, ScreenMetrics& screen)
    : m_surface(surface), m_sink(sink), m_screen(screen) {}

HeadlessWindowSystem::~HeadlessWindowSystem() { DestroyAllWindows(); }

bool HeadlessWindowSystem::CreateNativeWindow(Window& window, uint32_t style, const Rect& rect,
                                              uintptr_t /*parent*/) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return false;
  // The number is used up only once OnCreate succeeds: if the second window fails, the next one
  // made is number 2 again.
  auto created = std::make_unique<Native>(*this, window, style, rect, m_windowsCreated + 1);
  Native& native = *created;
  m_surface.Resize(rect.Width(), rect.Height());
  window.AttachNative(&native);
  m_natives.push_back(std::move(created));
  m_scheduler.AddWindow(native, window);
  // A refusal undoes the attachment, the scheduler entry and the ownership, and neither OnSize nor
  // OnDestroy is called.
  if (CallHandler(window, &Window::OnCreate) == -1) {
    window.AttachNative(nullptr);
    m_scheduler.RemoveWindow(native);
    m_natives.pop_back();
    return false;
  }
  ++m_windowsCreated;
  CallHandler(window, &Window::OnSize, rect.Width(), rect.Height());
  // The first paint erases, as when a real window is first shown.
  m_scheduler.InvalidateAndErase(native);
  return true;
}

// Here and in the other queries, at() throws std::out_of_range for an index without a living
// window; a negative one becomes a huge size_t and throws too.
std::string HeadlessWindowSystem::Title(int index) const {
  return m_natives.at(static_cast<size_t>(index))->m_title;
}

uint32_t HeadlessWindowSystem::Style(int index) const { return m_natives.at(static_cast<size_t>(index))->m_style; }

Rect HeadlessWindowSystem::WindowRect(int index) const { return m_natives.at(static_cast<size_t>(index))->m_rect; }

bool HeadlessWindowSystem::CloseRequested(int index) const {
  return m_scheduler.IsClosePosted(*m_natives.at(static_cast<size_t>(index)));
}

void HeadlessWindowSystem::ResizeWindow(int index, int width, int height) {
  Native& native = *m_natives.at(static_cast<size_t>(index));
  Resize(native, Rect{native.m_rect.left, native.m_rect.top, native.m_rect.left + width, native.m_rect.top + height});
}

void HeadlessWindowSystem::Resize(Native& native, const Rect& rect) {
  // Stored before OnSize runs, so a handler that asks for the client rectangle gets the new size.
  native.m_rect = rect;
  m_surface.Resize(rect.Width(), rect.Height());
  CallHandler(native.m_window, &Window::OnSize, rect.Width(), rect.Height());
}

bool HeadlessWindowSystem::FullScreen(int index) const {
  return m_natives.at(static_cast<size_t>(index))->m_fullScreen;
}

template <class Handler, class... Args>
void HeadlessWindowSystem::Deliver(int index, Handler handler, Args... args) {
  CallHandler(m_natives.at(static_cast<size_t>(index))->m_window, handler, args...);
}

// A close asked for in OnKeyDown is only posted, so the index still names the same window for
// OnChar.
void HeadlessWindowSystem::TypeCharacter(int index, uint32_t character) {
  Deliver(index, &Window::OnKeyDown);
  Deliver(index, &Window::OnChar, character);
  DeliverClosesAndErases();
}

void HeadlessWindowSystem::PressNavigationKey(int index, NavigationKey key) {
  Deliver(index, &Window::OnKeyDown);
  Deliver(index, &Window::OnNavigationKey, key);
  DeliverClosesAndErases();
}

void HeadlessWindowSystem::PressLeftButton(int index, int x, int y) {
  Deliver(index, &Window::OnLeftButtonDown, x, y);
  Deliver(index, &Window::OnButtonDown);
  DeliverClosesAndErases();
}

void HeadlessWindowSystem::MovePointer(int index, int x, int y) {
  Deliver(index, &Window::OnMouseMove, x, y);
  DeliverClosesAndErases();
}

void HeadlessWindowSystem::ReleaseLeftButton(int index, int x, int y) {
  Deliver(index, &Window::OnLeftButtonUp, x, y);
  DeliverClosesAndErases();
}

std::chrono::milliseconds HeadlessWindowSystem::Now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.Now().time_since_epoch());
}

void HeadlessWindowSystem::BeforeHandler(NativeWindow& native) {
  // With a single window the trace needs no word on whose handler runs.
  if (m_natives.size() < 2) return;
  TraceEvent event;
  event.kind = TraceEvent::Kind::kWindow;
  event.values[0] = static_cast<Native&>(native).m_number;
  m_sink.Record(event);
}

void HeadlessWindowSystem::CarryOutClose(NativeWindow& native) { Destroy(static_cast<Native&>(native)); }

void HeadlessWindowSystem::PaintIfInvalid() { m_scheduler.DeliverErases(); }

void HeadlessWindowSystem::DeliverClosesAndErases() {
  // Closes go first, so a window about to disappear is not erased once more.
  m_scheduler.DeliverCloses();
  m_scheduler.DeliverErases();
}

void HeadlessWindowSystem::RunTicks(int ticks, const std::function<void(int)>& afterTick) {
  for (int i = 0; i < ticks && m_scheduler.NextDeadline(); ++i) {
    DeliverClosesAndErases();
    // Asked again because the closes just delivered may have taken the last timer with them.
    const std::optional<SchedulerClock::TimePoint> deadline = m_scheduler.NextDeadline();
    if (!deadline) break;
    m_clock.AdvanceTo(*deadline);
    TraceEvent event;
    event.kind = TraceEvent::Kind::kTick;
    // Counts across calls: after a run of 5 ticks, RunTicks(3) records 6, 7 and 8.
    event.values[0] = ++m_ticksRun;
    m_sink.Record(event);
    m_scheduler.DeliverDueTimers();
    DeliverClosesAndErases();
    // When the timers' handlers closed the last window, the run ends without afterTick for this
    // tick.
    if (m_natives.empty()) break;
    if (afterTick) afterTick(m_ticksRun);
  }
}

void HeadlessWindowSystem::Destroy(Native& native) {
  // Taken first, since erasing the entry frees the Native while the Window is still needed.
  // OnDestroy runs with the Native in place, the scheduler forgets it before it is freed, and
  // FinishNativeDestruction comes last.
  Window& window = native.m_window;
  CallHandler(window, &Window::OnDestroy);
  m_scheduler.RemoveWindow(native);
  std::erase_if(m_natives, [&native](const auto& entry) { return entry.get() == &native; });
  FinishNativeDestruction(window);
}

// Takes the front afresh each time, as Destroy removes entries and would invalidate an iterator.
void HeadlessWindowSystem::DestroyAllWindows() {
  while (!m_natives.empty()) Destroy(*m_natives.front());
}

}  // namespace mirabo
