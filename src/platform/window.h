#pragma once

#include <cstdint>
#include <memory>

#include "platform/device_context.h"

namespace mirabo {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Window styles of our own; each backend maps them to its platform's.
enum WindowStyle : uint32_t {
  kWindowChild = 1u << 0,
  kWindowPopup = 1u << 1,
  kWindowVisible = 1u << 2,
};

// The platform's side of a window: what the window object asks of it.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  // A device context of the client area, released when the pointer goes.
  virtual std::unique_ptr<DeviceContext> GetClientDC() = 0;
  virtual Rect GetClientRect() = 0;
  // Invalidates the whole client area with erasing: the erase handler runs
  // before the next timer tick.
  virtual void InvalidateAndErase() = 0;
  virtual bool SetTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;
  // Posts a close request; the window is destroyed when it is handled.
  virtual void PostClose() = 0;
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

  NativeWindow* GetNativeWindow() const { return m_native; }
  bool HasNativeWindow() const { return m_native != nullptr; }

  // Called by the window system only.
  void AttachNative(NativeWindow* native) { m_native = native; }

 private:
  NativeWindow* m_native = nullptr;
};

}  // namespace mirabo
