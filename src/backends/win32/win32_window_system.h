// Win32 backend: the Windows saver's windows, drawing, settings and dialogs through the system's own
// calls, whose behaviour the other backends copy.
//
// Implements:
// - window system (Win32WindowSystem, here): real windows of one class, their messages passed to the handlers
// - device context (gdi_dc.h): GDI itself, each call with objects of its own made, selected, put back and
//   deleted within it; the resolution is the window's own where the system tells it
//   (GetDpiForWindow), else the screen's
// - profile (registry_profile.h): HKEY_CURRENT_USER\Software\<company>\<title>, numbers as REG_DWORD, texts
//   as REG_SZ
// - files (win32_file_opener.h): CreateFileW, existing files only, read only and unshared; a folder's
//   designs by their long names
// - screen (win32_screen.h): the monitors the system lists, the primary first
// - message boxes (win32_message_boxes.h): MessageBoxW with OK and the icon, owned by the active window
// - app shell (win32_app_shell.h): the About dialog, the settings sheet, file checks, the preview parent's size
// - settings sheet (win32_property_sheet.h, win32_dialog_controls.h, win32_page_site.h): a property sheet
//   of the dialog resources' pages in the sheet's own font, and the common file-open dialog
//
// Does not implement / does differently from the interfaces:
// - GetMonitorRect is the monitor MonitorFromWindow picks, never the rectangle bounding the monitors
//   that a window covers whole
// - every window is topmost and has the resources' invisible cursor, a top-level one too
// - a top-level window captures the mouse from the left button's press to its release; its full
//   screen is a popup over its monitor, the frame and place restored after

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
