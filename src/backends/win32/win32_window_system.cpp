/*
 * Passes the messages of one window class to Window objects, and gives each Window a Native
 * through which it acts on its HWND. CreateNativeWindow hands a Native to CreateWindowExW;
 * WindowProc stores it in GWLP_USERDATA at WM_NCCREATE and looks it up there for later messages,
 * until WM_NCDESTROY clears the slot. The unique_ptr owns the Native during creation and the
 * window owns it afterwards, with m_creating telling WM_NCDESTROY which case it is in. When the
 * main window goes, a quit message ends the thread's message loop.
 */
#include "backends/win32/win32_window_system.h"

#include <memory>
#include <optional>

#include "backends/win32/gdi_dc.h"
#include "backends/win32/utf16.h"
#include "backends/win32/virtual_keys.h"
#include "resource_ids.h"

namespace mirabo {

namespace {

constexpr wchar_t kWindowClassName[] = L"MiraboKunSaverWindow";

// The flags add up: kWindowChild with kWindowVisible gives WS_CHILD | WS_VISIBLE. Bits not tested
// here are dropped.
DWORD NativeStyle(uint32_t style) {
  DWORD native = 0;
  if (style & kWindowChild) native |= WS_CHILD;
  if (style & kWindowPopup) native |= WS_POPUP;
  if (style & kWindowVisible) native |= WS_VISIBLE;
  if (style & kWindowTopLevel) native |= WS_OVERLAPPEDWINDOW;
  return native;
}

// Mouse positions are signed: left of or above a window they are negative.
int SignedLow(LPARAM value) { return static_cast<int16_t>(LOWORD(value)); }
// A high word of 0xFFFB becomes -5; without the cast it would read as 65531.
int SignedHigh(LPARAM value) { return static_cast<int16_t>(HIWORD(value)); }

}  // namespace

// The native side of one window, kept in its GWLP_USERDATA from WM_NCCREATE
// to WM_NCDESTROY.
class Win32WindowSystem::Native : public NativeWindow {
 public:
  Native(Win32WindowSystem& system, Window& window) : m_system(system), m_window(window) {}

  std::unique_ptr<DeviceContext> GetClientDC() override { return GdiDeviceContext::ForClientArea(m_hwnd); }
  Rect GetClientRect() override {
    RECT client{};
    ::GetClientRect(m_hwnd, &client);
    return Rect{client.left, client.top, client.right, client.bottom};
  }
  Rect GetMonitorRect() override {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is filled in first.
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTONEAREST), &info);
    return Rect{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
  }
  // Only marks the area: the erase reaches OnEraseBkgnd later, with the next paint.
  void InvalidateAndErase() override { InvalidateRect(m_hwnd, nullptr, TRUE); }
  bool SetTimer(int id, int periodMs) override {
    // With no callback the timer arrives as WM_TIMER, its id in wParam, which WindowProc hands to
    // OnTimer. Setting an id that is already running replaces its period.
    return ::SetTimer(m_hwnd, static_cast<UINT_PTR>(id), static_cast<UINT>(periodMs), nullptr) != 0;
  }
  void KillTimer(int id) override { ::KillTimer(m_hwnd, static_cast<UINT_PTR>(id)); }
  // Posted, so the caller returns before anything is destroyed; WindowProc leaves WM_CLOSE to
  // DefWindowProcW, which destroys the window.
  void PostClose() override { PostMessageW(m_hwnd, WM_CLOSE, 0, 0); }
  void HideCursor() override { SetCursor(nullptr); }
  void PostQuit() override { PostQuitMessage(0); }
  void SetTitle(const std::string& title) override { SetWindowTextW(m_hwnd, Utf8ToUtf16(title).c_str()); }
  // A popup over the monitor, and back to the frame and place it had.
  void SetFullScreen(bool fullScreen) override {
    // Repeating the current state must do nothing: a second switch to full screen would save the
    // popup's style and rectangle over the windowed ones.
    if (!m_topLevel || fullScreen == m_fullScreen) return;
    m_fullScreen = fullScreen;
    if (fullScreen) {
      m_windowedStyle = GetWindowLongPtrW(m_hwnd, GWL_STYLE);
      GetWindowRect(m_hwnd, &m_windowedRect);
      const Rect monitor = GetMonitorRect();
      // Bits outside WS_OVERLAPPEDWINDOW stay, WS_VISIBLE among them, so the window remains shown.
      SetWindowLongPtrW(m_hwnd, GWL_STYLE, (m_windowedStyle & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
      // SWP_FRAMECHANGED makes the system work out the frame again after the style change. A new
      // size sends WM_SIZE, so OnSize runs before this call returns.
      SetWindowPos(m_hwnd, nullptr, monitor.left, monitor.top, monitor.Width(), monitor.Height(),
                   SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    } else {
      SetWindowLongPtrW(m_hwnd, GWL_STYLE, m_windowedStyle);
      SetWindowPos(m_hwnd, nullptr, m_windowedRect.left, m_windowedRect.top,
                   m_windowedRect.right - m_windowedRect.left, m_windowedRect.bottom - m_windowedRect.top,
                   SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    }
  }

  Win32WindowSystem& m_system;
  Window& m_window;
  HWND m_hwnd = nullptr;
  // While CreateWindowExW runs: a failed creation must leave the object to
  // the caller, so its PostNcDestroy is not called then.
  bool m_creating = true;
  // Set when WM_NCDESTROY arrives during creation, and read by CreateNativeWindow afterwards, so
  // the Native must outlive the window in that case.
  bool m_destroyed = false;
  // A top-level window's drag holds the mouse (SetCapture); full screen
  // keeps the frame and place to go back to.
  bool m_topLevel = false;
  bool m_fullScreen = false;
  // This and the rectangle hold the windowed state only while m_fullScreen is true.
  LONG_PTR m_windowedStyle = 0;
  RECT m_windowedRect{};
};

Win32WindowSystem::Win32WindowSystem(HINSTANCE instance) : m_instance(instance) {}

bool Win32WindowSystem::RegisterWindowClass() {
  // One class for the whole process; a second window reuses it.
  static bool registered = false;
  if (registered) return true;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &Win32WindowSystem::WindowProc;
  windowClass.hInstance = m_instance;
  // Our own cursor is fully transparent: the preview hides the pointer this way.
  windowClass.hCursor = LoadCursorW(m_instance, MAKEINTRESOURCEW(IDC_INVISIBLE));
  windowClass.hbrBackground = nullptr;  // the erase handler paints the background
  windowClass.lpszClassName = kWindowClassName;
  // An existing class counts as success. After any other failure the flag stays false, and the
  // next window tries again.
  registered = RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  return registered;
}

bool Win32WindowSystem::CreateNativeWindow(Window& window, uint32_t style, const Rect& rect, uintptr_t parent) {
  if (!RegisterWindowClass()) return false;
  auto native = std::make_unique<Native>(*this, window);
  native->m_topLevel = (style & kWindowTopLevel) != 0;
  // WM_NCCREATE and WM_CREATE arrive inside this call, so the Window's OnCreate has run by the
  // time it returns. The last argument comes back as lpCreateParams.
  const HWND hwnd = CreateWindowExW(WS_EX_TOPMOST, kWindowClassName, L"", NativeStyle(style), rect.left, rect.top,
                                    rect.Width(), rect.Height(), reinterpret_cast<HWND>(parent), nullptr, m_instance,
                                    native.get());
  if (hwnd == nullptr || native->m_destroyed) {
    // The Native is freed on return, so the Window must not keep a pointer to it.
    window.AttachNative(nullptr);
    return false;
  }
  // From here WM_NCDESTROY deletes the Native, so the unique_ptr must let go too, or it would be
  // freed twice.
  native->m_creating = false;
  native.release();  // WM_NCDESTROY deletes it
  return true;
}

void Win32WindowSystem::SetMainWindow(Window* window) { m_mainWindow = window; }

// The window object of one of our windows; none for any other window.
Window* Win32WindowSystem::WindowObjectOf(HWND hwnd) {
  // The user data is a Native only in windows run by our WindowProc, so thread and procedure are
  // checked before the pointer is read. Another program's window gives null.
  if (hwnd == nullptr || !IsWindow(hwnd) || GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId() ||
      GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Win32WindowSystem::WindowProc)) {
    return nullptr;
  }
  auto* native = reinterpret_cast<Native*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return native != nullptr ? &native->m_window : nullptr;
}

void Win32WindowSystem::OnNativeDestroyed(Window& window) {
  if (&window != m_mainWindow) return;
  // Only the address was kept, and the Window may not live much longer.
  m_mainWindow = nullptr;
  PostQuitMessage(0);
}

LRESULT CALLBACK Win32WindowSystem::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* native = static_cast<Native*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // The handle is set before AttachNative, so the Window never gets a Native without one.
    native->m_hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
    native->m_window.AttachNative(native);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  auto* native = reinterpret_cast<Native*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Some messages come before WM_NCCREATE, such as WM_GETMINMAXINFO for a window with a sizing
  // frame; they have no Native yet.
  if (native == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  Window& window = native->m_window;

  switch (message) {
    case WM_CREATE: {
      if (DefWindowProcW(hwnd, message, wParam, lParam) == -1) return -1;
      // -1 makes CreateWindowExW destroy the window and return null; WM_NCDESTROY then finds
      // m_creating still true.
      return CallHandler(window, &Window::OnCreate) == -1 ? -1 : 0;
    }
    case WM_SIZE: {
      DefWindowProcW(hwnd, message, wParam, lParam);
      CallHandler(window, &Window::OnSize, LOWORD(lParam), HIWORD(lParam));
      return 0;
    }
    case WM_TIMER:
      CallHandler(window, &Window::OnTimer, static_cast<int>(wParam));
      return 0;
    case WM_ERASEBKGND: {
      const std::unique_ptr<GdiDeviceContext> dc = GdiDeviceContext::Borrowed(reinterpret_cast<HDC>(wParam));
      const bool erased = CallHandler(window, &Window::OnEraseBkgnd, *dc);
      // The class has no background brush, so the default handling paints nothing when the handler
      // declines.
      return erased ? TRUE : DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_DESTROY:
      // The Native is still attached here, so OnDestroy can use it, for example to stop timers.
      CallHandler(window, &Window::OnDestroy);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_NCDESTROY: {
      const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
      // Cleared before the delete, so that no later message finds a freed Native.
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      if (native->m_creating) {
        // CreateWindowExW is failing; CreateNativeWindow reports it and
        // frees the native side.
        window.AttachNative(nullptr);
        native->m_destroyed = true;
        return result;
      }
      // Taken out first because the reference lives in the Native about to be deleted.
      // FinishNativeDestruction comes last, as the Window may end there.
      Win32WindowSystem& system = native->m_system;
      delete native;
      system.OnNativeDestroyed(window);
      FinishNativeDestruction(window);
      return result;
    }
    case WM_MOUSEMOVE: {
      CallHandler(window, &Window::OnMouseMove, SignedLow(lParam), SignedHigh(lParam));
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_LBUTTONDOWN: {
      // Moves and the release reach a top-level window outside it until the release.
      if (native->m_topLevel) SetCapture(hwnd);
      // Both calls share one handler scope, so a Window destroyed by the first still exists for
      // the second.
      CallHandler(window, [lParam](Window& pressed) {
        pressed.OnLeftButtonDown(SignedLow(lParam), SignedHigh(lParam));
        pressed.OnButtonDown();
      });
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_LBUTTONUP: {
      // Released before the handler runs, and only if another window has not taken the capture
      // meanwhile.
      if (native->m_topLevel && GetCapture() == hwnd) ReleaseCapture();
      CallHandler(window, &Window::OnLeftButtonUp, SignedLow(lParam), SignedHigh(lParam));
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      CallHandler(window, &Window::OnButtonDown);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
      CallHandler(window, &Window::OnMouseWheel);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_KEYDOWN: {
      // A navigation key types nothing: no WM_CHAR follows, so it is told here. Held, it repeats.
      const std::optional<NavigationKey> navigation = NavigationKeyOfVirtualKey(static_cast<uint32_t>(wParam));
      CallHandler(window, [&navigation](Window& pressed) {
        pressed.OnKeyDown();
        // OnKeyDown may have destroyed the native window, and then the navigation key is dropped.
        if (navigation && pressed.HasNativeWindow()) pressed.OnNavigationKey(*navigation);
      });
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_CHAR: {
      // The value is one UTF-16 unit: U+1F600 arrives as two calls, 0xD83D and then 0xDE00.
      CallHandler(window, &Window::OnChar, static_cast<uint32_t>(wParam));
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_SYSKEYDOWN: {
      // Sent for keys pressed with Alt, and for F10. The default handling turns Alt+F4 into a
      // WM_SYSCOMMAND, which OnSysCommand can still swallow.
      CallHandler(window, &Window::OnSysKeyDown);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_ACTIVATE: {
      // The high word tells whether the window is minimised, so only the low word is compared.
      // lParam is the other window in the change, null to the handler unless it is one of ours.
      CallHandler(window, &Window::OnActivate, LOWORD(wParam) != WA_INACTIVE,
                  WindowObjectOf(reinterpret_cast<HWND>(lParam)));
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_DISPLAYCHANGE: {
      CallHandler(window, &Window::OnDisplayChange);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_ACTIVATEAPP: {
      CallHandler(window, &Window::OnActivateApp, wParam != FALSE);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_SYSCOMMAND: {
      // A swallowed SC_CLOSE never becomes WM_CLOSE, so the window stays open.
      const bool swallowed = CallHandler(window, &Window::OnSysCommand, static_cast<uint32_t>(wParam));
      return swallowed ? 0 : DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_SETCURSOR: {
      const bool set = CallHandler(window, &Window::OnSetCursor);
      return set ? TRUE : DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_NCACTIVATE: {
      // FALSE prevents a deactivation; on activation the system ignores the answer.
      const bool refused = CallHandler(window, &Window::OnNcActivate, wParam != FALSE);
      return refused ? FALSE : DefWindowProcW(hwnd, message, wParam, lParam);
    }
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace mirabo
