#pragma once

#include <cstdint>

#include "backends/win32/windows_api.h"
#include "platform/window.h"

namespace mirabo {

// Real windows of one window class, registered on first use, whose messages
// go to their Window objects. Each handler runs inside a Window::HandlerScope,
// so an object destroyed under a running handler (a tick showing a modal box)
// is deleted only when that handler has returned.
class Win32WindowSystem : public WindowSystem {
 public:
  explicit Win32WindowSystem(HINSTANCE instance);

  bool CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) override;
  void SetMainWindow(Window* window) override;

 private:
  class Native;

  bool RegisterWindowClass();
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static Window* WindowObjectOf(HWND hwnd);
  void OnNativeDestroyed(Window& window);

  HINSTANCE m_instance;
  Window* m_mainWindow = nullptr;
};

}  // namespace mirabo
