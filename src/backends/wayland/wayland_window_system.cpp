#include "backends/wayland/wayland_window_system.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <optional>

#include "backends/posix/navigation_key_symbols.h"
#include "backends/wayland/wayland_native.h"

namespace mirabo {

WaylandWindowSystem::WaylandWindowSystem(WaylandDisplay& display)
    : m_display(display), m_seat(display.seat(), *this) {
  m_display.SetOutputsChanged([this] { TellDisplayChange(); });
}

WaylandWindowSystem::~WaylandWindowSystem() {
  m_display.SetOutputsChanged({});
  for (const auto& native : m_natives) native->window().AttachNative(nullptr);
}

bool WaylandWindowSystem::CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) {
  // No window of another program can be filled here.
  if (parent != 0 || rect.Width() <= 0 || rect.Height() <= 0) return false;
  Native::Kind kind = Native::Kind::kTopLevel;
  if (style & kWindowBackground) {
    // Only the layer shell has a place beneath the other windows.
    if (m_display.layerShell() == nullptr) return false;
    kind = Native::Kind::kBackground;
  } else if (style & kWindowPopup) {
    kind = Native::Kind::kFullScreen;
  } else if ((style & kWindowTopLevel) == 0) {
    return false;
  }
  std::optional<OutputPlace> output;
  if (kind != Native::Kind::kTopLevel) {
    const std::vector<OutputPlace> places = m_display.Outputs();
    if (places.empty()) return false;
    std::vector<Rect> monitors;
    for (const OutputPlace& place : places) monitors.push_back(place.rect);
    const Rect screen = ScreenOfArea(monitors, rect);
    output = *std::find_if(places.begin(), places.end(), [&screen](const OutputPlace& place) { return place.rect == screen; });
  }

  auto made = std::make_unique<Native>(*this, window, kind, rect, output);
  Native& native = *made;
  m_natives.push_back(std::move(made));
  window.AttachNative(&native);
  m_scheduler.AddWindow(native, window);
  // Timers wait for the first configure and a buffer: what a tick drew
  // before would be lost, and the first configure's erase would wipe it.
  m_scheduler.HoldTimers(native, true);
  if (CallHandler(window, &Window::OnCreate) == -1) {
    // The object stays the caller's, as when Windows fails a creation.
    window.AttachNative(nullptr);
    m_scheduler.RemoveWindow(native);
    std::erase_if(m_natives, [&native](const auto& held) { return held.get() == &native; });
    return false;
  }
  const Rect client = native.GetClientRect();
  CallHandler(window, &Window::OnSize, client.Width(), client.Height());
  native.TakeRole();
  wl_display_flush(m_display.display());
  return true;
}

void WaylandWindowSystem::KeepRunningWhile(Window& box, bool open) {
  std::erase(m_boxes, &box);
  if (open) m_boxes.push_back(&box);
}

void WaylandWindowSystem::Run() {
  while (!Finished()) Step();
  m_quit = false;
}

// A box keeps the program running, also once its saver window has gone.
bool WaylandWindowSystem::Finished() const {
  return m_stopped || (m_boxes.empty() && (m_quit || m_natives.empty()));
}

// One round, in the order Windows gives its messages: the input (read at the
// end of the round before), then what the scheduler holds, then the commits
// of what was drawn; then sleep.
void WaylandWindowSystem::Step() {
  RepeatHeldKey();
  if (Finished()) return;
  HoldWhereNothingCanBeDrawn();
  m_scheduler.DeliverPending();
  if (Finished()) return;
  CommitDrawn();
  WaitForWork();
}

// A window whose buffers the compositor holds both waits, its ticks and its
// erase kept for the release, so that none is lost.
void WaylandWindowSystem::HoldWhereNothingCanBeDrawn() {
  for (const auto& native : m_natives) {
    const bool drawable = native->Drawable();
    m_scheduler.HoldTimers(*native, !drawable);
    if (drawable && native->m_eraseWanted) {
      native->m_eraseWanted = false;
      m_scheduler.InvalidateAndErase(*native);
    }
  }
}

void WaylandWindowSystem::CommitDrawn() {
  for (const auto& native : m_natives) native->Commit();
}

void WaylandWindowSystem::WaitForWork() {
  wl_display* display = m_display.display();
  // Events already read are served first; the next round takes them.
  if (wl_display_prepare_read(display) != 0) {
    m_display.Checked(wl_display_dispatch_pending(display));
    return;
  }
  if (wl_display_flush(display) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display);
    m_display.ReportLost();
  }
  std::optional<std::chrono::nanoseconds> wait = m_scheduler.TimeUntilWork();
  const bool eraseReady = std::any_of(m_natives.begin(), m_natives.end(),
                                      [](const auto& native) { return native->m_eraseWanted && native->Drawable(); });
  if (eraseReady) wait = std::chrono::nanoseconds::zero();
  if (const std::optional<KeyRepeat::TimePoint> repeat = m_repeat.Next()) {
    const auto untilRepeat = std::max(std::chrono::nanoseconds::zero(), *repeat - m_clock.Now());
    if (!wait || untilRepeat < *wait) wait = untilRepeat;
  }
  // The stop descriptor is not read: it stays readable once the signal came.
  pollfd watched[2] = {{wl_display_get_fd(display), POLLIN, 0}, {m_stopDescriptor, POLLIN, 0}};
  timespec timeout{};
  if (wait) {
    timeout.tv_sec = static_cast<time_t>(wait->count() / 1'000'000'000);
    timeout.tv_nsec = static_cast<long>(wait->count() % 1'000'000'000);
  }
  const int ready = ppoll(watched, 2, wait ? &timeout : nullptr, nullptr);
  if (ready > 0 && (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    m_display.Checked(wl_display_read_events(display));
  } else {
    wl_display_cancel_read(display);
  }
  m_display.Checked(wl_display_dispatch_pending(display));
  if (ready > 0 && (watched[1].revents & POLLIN) != 0) Stop();
}

// The windows go as a close would take them; the caller closes the display.
void WaylandWindowSystem::Stop() {
  m_stopped = true;
  while (!m_natives.empty()) Destroy(*m_natives.back());
  m_boxes.clear();
}

void WaylandWindowSystem::CarryOutClose(NativeWindow& native) { Destroy(static_cast<Native&>(native)); }

void WaylandWindowSystem::Destroy(Native& native) {
  Window& window = native.window();
  CallHandler(window, &Window::OnDestroy);
  m_scheduler.RemoveWindow(native);
  m_seat.Forget(native.surface());
  if (m_repeatSurface == native.surface()) m_repeat.Stop();
  std::erase_if(m_natives, [&native](const auto& held) { return held.get() == &native; });
  wl_display_flush(m_display.display());
  if (&window == m_mainWindow) {
    m_mainWindow = nullptr;
    m_quit = true;
  }
  FinishNativeDestruction(window);
}

WaylandWindowSystem::Native* WaylandWindowSystem::Find(wl_surface* surface) const {
  for (const auto& native : m_natives) {
    if (native->surface() == surface) return native.get();
  }
  return nullptr;
}

// Laid out for the outputs as they were: the full-screen windows hear of it.
void WaylandWindowSystem::TellDisplayChange() {
  std::vector<wl_surface*> fullScreen;
  for (const auto& native : m_natives) {
    if (native->kind() != Native::Kind::kTopLevel) fullScreen.push_back(native->surface());
  }
  for (wl_surface* surface : fullScreen) {
    if (Native* native = Find(surface)) CallHandler(native->window(), &Window::OnDisplayChange);
  }
}

// Not input: the pointer did not move. Over a saver window its place is the
// window's first position, as X reports the resting pointer, and later
// entries say nothing; a box hears where the pointer is each time.
void WaylandWindowSystem::PointerEntered(wl_surface* surface, uint32_t /*serial*/, double x, double y) {
  Native* native = Find(surface);
  if (native == nullptr || !native->takesPointer()) return;
  const bool saver = native->kind() == Native::Kind::kFullScreen;
  if (saver) native->HideCursor();
  if (!saver || !native->m_moved) DeliverMouseMove(*native, x, y);
}

void WaylandWindowSystem::PointerMoved(wl_surface* surface, double x, double y) {
  Native* native = Find(surface);
  if (native != nullptr && native->takesPointer()) DeliverMouseMove(*native, x, y);
}

void WaylandWindowSystem::ButtonPressed(wl_surface* surface, bool left, double x, double y) {
  Native* native = Find(surface);
  if (native == nullptr || !native->takesPointer()) return;
  const int scale = native->scale();
  const int pixelX = static_cast<int>(std::floor(x * scale)), pixelY = static_cast<int>(std::floor(y * scale));
  CallHandler(native->window(), [left, pixelX, pixelY](Window& window) {
    if (left) window.OnLeftButtonDown(pixelX, pixelY);
    window.OnButtonDown();
  });
}

void WaylandWindowSystem::LeftButtonReleased(wl_surface* surface, double x, double y) {
  Native* native = Find(surface);
  if (native == nullptr || !native->takesPointer()) return;
  const int scale = native->scale();
  CallHandler(native->window(), &Window::OnLeftButtonUp, static_cast<int>(std::floor(x * scale)),
              static_cast<int>(std::floor(y * scale)));
}

void WaylandWindowSystem::WheelTurned(wl_surface* surface) {
  Native* native = Find(surface);
  if (native != nullptr && native->kind() == Native::Kind::kFullScreen) {
    CallHandler(native->window(), &Window::OnMouseWheel);
  }
}

// A key that types one character reports it after the key itself, as
// Windows' WM_CHAR follows WM_KEYDOWN; so does a navigation key, which also
// repeats while it is held over a top-level window.
void WaylandWindowSystem::KeyPressed(wl_surface* surface, uint32_t key, bool altHeld, uint32_t symbol,
                                     uint32_t character) {
  m_repeat.Stop();
  Native* native = Find(surface);
  if (native == nullptr || native->kind() == Native::Kind::kBackground) return;
  if (native->TakesKeySymbols()) {
    native->KeySymbol(symbol);
    return;
  }
  CallHandler(native->window(), altHeld ? &Window::OnSysKeyDown : &Window::OnKeyDown);
  // The key's own handler may have closed the window.
  native = Find(surface);
  if (native == nullptr) return;
  if (character != 0) {
    CallHandler(native->window(), &Window::OnChar, character);
  } else if (const std::optional<NavigationKey> navigation = NavigationKeyOfSymbol(symbol)) {
    if (native->kind() == Native::Kind::kTopLevel) {
      m_repeat.Press(key, m_clock.Now());
      m_repeatSurface = surface;
      m_repeatKey = *navigation;
    }
    CallHandler(native->window(), &Window::OnNavigationKey, *navigation);
  }
}

// As a held key repeats on X: the key, then what it means.
void WaylandWindowSystem::RepeatHeldKey() {
  if (!m_repeat.TakeDue(m_clock.Now())) return;
  Native* native = Find(m_repeatSurface);
  if (native == nullptr) {
    m_repeat.Stop();
    return;
  }
  const NavigationKey key = m_repeatKey;
  CallHandler(native->window(), [key](Window& window) {
    window.OnKeyDown();
    window.OnNavigationKey(key);
  });
}

// As Windows does: the cursor is set (over a saver window hidden, unless the
// window sets it), then the move is reported, in the surface's pixels.
void WaylandWindowSystem::DeliverMouseMove(Native& native, double x, double y) {
  native.m_moved = true;
  const int scale = native.scale();
  const int pixelX = static_cast<int>(std::floor(x * scale)), pixelY = static_cast<int>(std::floor(y * scale));
  CallHandler(native.window(), [&native, pixelX, pixelY](Window& window) {
    if (!window.OnSetCursor() && native.kind() == Native::Kind::kFullScreen) native.HideCursor();
    window.OnMouseMove(pixelX, pixelY);
  });
}

}  // namespace mirabo
