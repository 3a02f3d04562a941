// The helpers' stand-in for the control panel's preview: a framed top-level
// window of a given client size, painted black.
#pragma once

#include <windows.h>

// Registers `className` and makes the window at (40, 40); null on failure.
inline HWND CreateFramedWindow(const wchar_t* className, const wchar_t* title, int clientWidth, int clientHeight) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = className;
  if (!RegisterClassExW(&windowClass)) return nullptr;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE;
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRect(&frame, style, FALSE);
  return CreateWindowExW(0, className, title, style, 40, 40, frame.right - frame.left, frame.bottom - frame.top,
                         nullptr, nullptr, windowClass.hInstance, nullptr);
}
