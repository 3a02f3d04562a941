#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/device_context.h"
#include "platform/rect.h"

namespace mirabo {

// Window styles of our own; each backend maps them to its platform's.
enum WindowStyle : uint32_t {
  kWindowChild = 1u << 0,
  kWindowPopup = 1u << 1,
  kWindowVisible = 1u << 2,
  // An ordinary top-level window: framed by the window manager, with a title,
  // resizable, closed by the user.
  kWindowTopLevel = 1u << 3,
  // Full screen on a monitor, beneath every other window (the desktop's
  // background); it takes no input.
  kWindowBackground = 1u << 4,
};

// Keys that type no character and that a window may step with.
enum class NavigationKey { kLeft, kRight, kUp, kDown, kPageUp, kPageDown, kHome, kEnd };

// The system command of a window's close button (Windows' SC_CLOSE).
inline constexpr uint32_t kSysCommandClose = 61536;

// The platform's side of a window: what the window object asks of it.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  // A device context of the client area, released when the pointer goes.
  virtual std::unique_ptr<DeviceContext> GetClientDC() = 0;
  virtual Rect GetClientRect() = 0;
  // The screen the window draws for, in desktop coordinates: the monitor that
  // holds the largest part of it (the nearest when none does), or the
  // rectangle bounding the monitors it covers whole when it covers several.
  virtual Rect GetMonitorRect() = 0;
  // Invalidates the whole client area with erasing: the erase handler runs
  // before the next timer tick.
  virtual void InvalidateAndErase() = 0;
  virtual bool SetTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;
  // Posts a close request; the window is destroyed when it is handled.
  virtual void PostClose() = 0;
  // Hides the mouse pointer while it is over the window.
  virtual void HideCursor() {}
  // Ends the program's message loop once the current message is handled.
  virtual void PostQuit() {}
  // The title of a top-level window, UTF-8.
  virtual void SetTitle(const std::string& /*title*/) {}
  // A top-level window covering its monitor, or back to its own size; the
  // new size comes as OnSize. Nothing where the platform has no full screen.
  virtual void SetFullScreen(bool /*fullScreen*/) {}
};

class Window;

// Makes native windows for window objects.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Creates the native window and delivers creation and the first size to
  // `window` before returning. `parent` is the platform's handle of the parent
  // window, 0 for none. False when the window cannot be created.
  virtual bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) = 0;
  // The program ends when this window has been destroyed.
  virtual void SetMainWindow(Window* /*window*/) {}
};

// A window object: the handlers the platform calls, on the one user-interface
// thread, and access to its native window while that exists.
class Window {
 public:
  virtual ~Window() = default;

  // -1 makes the creation fail.
  virtual int OnCreate() { return 0; }
  virtual void OnSize(int /*clientWidth*/, int /*clientHeight*/) {}
  virtual void OnTimer(int /*id*/) {}
  // True when the background was erased.
  virtual bool OnEraseBkgnd(DeviceContext& /*dc*/) { return false; }
  virtual void OnDestroy() {}
  // After the window's last message; the native window is gone.
  virtual void PostNcDestroy() {}

  // Input and activation, which the full-screen window and the viewer
  // handle; the platform's default processing follows each unless said
  // otherwise.
  virtual void OnMouseMove(int /*x*/, int /*y*/) {}
  virtual void OnButtonDown() {}  // left, middle or right
  // The left button pressed (before OnButtonDown) and released, at a place of
  // the client area; moves between them come as OnMouseMove, even outside it.
  virtual void OnLeftButtonDown(int /*x*/, int /*y*/) {}
  virtual void OnLeftButtonUp(int /*x*/, int /*y*/) {}
  // The wheel turned, up, down or sideways.
  virtual void OnMouseWheel() {}
  virtual void OnKeyDown() {}
  virtual void OnSysKeyDown() {}
  // After OnKeyDown, for a key that types one character (Escape types 27).
  virtual void OnChar(uint32_t /*character*/) {}
  // After OnKeyDown, for one of the keys NavigationKey names (held, it repeats
  // where the platform repeats keys).
  virtual void OnNavigationKey(NavigationKey /*key*/) {}
  // `other` is the window object of ours that gains or loses the activation
  // in exchange, none for a window of another program or one that is not a
  // window object (a message box).
  virtual void OnActivate(bool /*active*/, Window* /*other*/) {}
  virtual void OnActivateApp(bool /*active*/) {}
  // A monitor was added, removed or changed while the window runs.
  virtual void OnDisplayChange() {}
  // True swallows the system command: no default processing.
  virtual bool OnSysCommand(uint32_t /*command*/) { return false; }
  // True: the cursor has been set, no default processing.
  virtual bool OnSetCursor() { return false; }
  // True refuses the change of the non-client look (the message answers
  // FALSE without default processing).
  virtual bool OnNcActivate(bool /*active*/) { return false; }

  // Deletes the object now or, while one of its handlers is still running
  // (a modal box opened inside a tick), once the outermost handler returns.
  void DeleteWhenIdle();

  // Window systems hold one of these around every handler call, so that an
  // object destroyed during a handler outlives that handler.
  class HandlerScope {
   public:
    explicit HandlerScope(Window& window) : m_window(window) { ++m_window.m_handlerDepth; }
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    Window& m_window;
  };

  NativeWindow* GetNativeWindow() const { return m_native; }
  bool HasNativeWindow() const { return m_native != nullptr; }

  // Called by the window system only.
  void AttachNative(NativeWindow* native) { m_native = native; }

 private:
  NativeWindow* m_native = nullptr;
  int m_handlerDepth = 0;
  bool m_deletePending = false;
};

// How a window system calls a window's handler (a member pointer with its
// arguments, or a callable taking the window): inside a HandlerScope, so that
// an object destroyed by the handler outlives it and is deleted once idle.
template <class Handler, class... Args>
decltype(auto) CallHandler(Window& window, Handler&& handler, Args&&... args) {
  Window::HandlerScope scope(window);
  return std::invoke(std::forward<Handler>(handler), window, std::forward<Args>(args)...);
}

// The end of a window's life, after its native window is gone: the object no
// longer reaches it, and its PostNcDestroy runs (which may delete it).
inline void FinishNativeDestruction(Window& window) {
  window.AttachNative(nullptr);
  CallHandler(window, &Window::PostNcDestroy);
}

inline void Window::DeleteWhenIdle() {
  if (m_handlerDepth > 0) {
    m_deletePending = true;
    return;
  }
  delete this;
}

inline Window::HandlerScope::~HandlerScope() {
  Window& window = m_window;
  if (--window.m_handlerDepth == 0 && window.m_deletePending) delete &window;
}

}  // namespace mirabo
