// The preview's drawing, seen in one process: a CStitchWnd child in a parent
// window of our own, run for a while, then its pixels are read back. Prints
// one line per check; exits 1 when any failed.
//
// usage: preview_drawing.exe R,G,B...   (the design's thread colours)
// The design and the speed come from the registry, as for the saver.
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backends/win32/registry_profile.h"
#include "backends/win32/win32_file_opener.h"
#include "backends/win32/win32_message_boxes.h"
#include "backends/win32/win32_screen.h"
#include "backends/win32/win32_window_system.h"
#include "backends/win32/windows_api.h"
#include "platform/random_generator.h"
#include "saver/stitch_wnd.h"

namespace {

constexpr int kClientWidth = 152;
constexpr int kClientHeight = 112;
constexpr DWORD kDrawingMs = 3000;
// Pixels are compared for equality, so this has to be exactly the colour that the preview paints.
constexpr COLORREF kBackground = RGB(190, 215, 255);
// Has to match the class name under which the preview's window is registered, or the search for
// the child finds nothing.
constexpr wchar_t kSaverClass[] = L"MiraboKunSaverWindow";

int g_failures = 0;

// Counts failures instead of stopping, so that one run reports as many checks as it can. The flush
// keeps the lines already printed if the process dies later.
void Check(bool passed, const std::string& what) {
  std::printf(passed ? "ok %s\n" : "FAILED: %s\n", what.c_str());
  std::fflush(stdout);
  if (!passed) ++g_failures;
}

// Dispatches messages for the given time, which the preview needs in order to run its timers and
// paint. The wait is worked out from the same `now` that the loop has just found to be below
// `end`, so the unsigned difference cannot wrap.
void PumpFor(DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
}

HWND CreateParent(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = L"MiraboKunPreviewParent";
  if (!RegisterClassExW(&windowClass)) return nullptr;
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE;
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRect(&frame, style, FALSE);
  // AdjustWindowRect grows the rectangle outwards, which makes left and top negative; the outer
  // size is therefore the difference of the edges, not right and bottom.
  return CreateWindowExW(0, windowClass.lpszClassName, L"Preview parent", style, 40, 40, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
}

// The window's client pixels as 0x00RRGGBB, row by row.
std::vector<COLORREF> ReadPixels(HWND window, int width, int height) {
  // Stays empty when the bitmap or the copy fails, and the caller takes that as unreadable pixels.
  std::vector<COLORREF> pixels;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC windowDc = GetDC(window);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memoryDc, bitmap);
    if (BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY)) {
      // GDI may still hold the copy in its batch; without the flush the bits could be read before
      // they are written.
      GdiFlush();
      const auto* data = static_cast<const uint32_t*>(bits);
      // Rows of 32-bit pixels need no padding, so the bitmap can be read as one run of width *
      // height values.
      for (int i = 0; i < width * height; ++i) {
        const uint32_t value = data[i];
        // The bitmap keeps red in the high byte and COLORREF keeps it in the low one. The
        // background 190,215,255 is read as 0x00BED7FF and becomes 0x00FFD7BE, which can then be
        // compared with RGB().
        pixels.push_back(RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF));
      }
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(memoryDc, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memoryDc);
  ReleaseDC(window, windowDc);
  return pixels;
}

std::string ColourText(COLORREF colour) {
  // The longest text, "255,255,255", takes 12 characters with its terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%u,%u,%u", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::set<COLORREF> threads;
  for (int i = 1; i < argc; ++i) {
    unsigned r = 0, g = 0, b = 0;
    if (swscanf(argv[i], L"%u,%u,%u", &r, &g, &b) != 3) {
      std::printf("FAILED: usage: preview_drawing R,G,B...\n");
      return 1;
    }
    threads.insert(RGB(r, g, b));
  }
  if (threads.empty()) {
    std::printf("FAILED: usage: preview_drawing R,G,B...\n");
    return 1;
  }

  const HINSTANCE instance = GetModuleHandleW(nullptr);
  mirabo::RegistryProfile profile(L"HarrowbyAlbarosa", L"MiraboKun");
  mirabo::Win32FileOpener files;
  mirabo::Win32Screen screen;
  mirabo::RandomGenerator random;
  mirabo::Win32MessageBoxes messages(L"MiraboKun");
  mirabo::Win32WindowSystem windows(instance);
  const mirabo::PlatformServices services{profile, files, screen, random, messages, windows};

  const HWND parent = CreateParent(instance);
  if (parent == nullptr) {
    std::printf("FAILED: no parent window\n");
    return 1;
  }
  RECT client{};
  GetClientRect(parent, &client);
  // Owned by its window from here on: it deletes itself when the window goes.
  auto* preview = new mirabo::CStitchWnd(true, services);
  const bool created = preview->Create(mirabo::kWindowChild | mirabo::kWindowVisible,
                                       mirabo::Rect{0, 0, client.right, client.bottom},
                                       reinterpret_cast<uintptr_t>(parent));
  Check(created, "the preview window is created");
  if (!created) {
    // Without a window nothing else will delete the object, so this path has to.
    delete preview;
    DestroyWindow(parent);
    return 1;
  }
  const HWND child = FindWindowExW(parent, nullptr, kSaverClass, nullptr);
  Check(child != nullptr, "it is a child of the parent");
  PumpFor(kDrawingMs);

  if (child != nullptr) {
    RECT childClient{};
    GetClientRect(child, &childClient);
    Check(childClient.right == client.right && childClient.bottom == client.bottom,
          "it fills the parent's client area");
    const std::vector<COLORREF> pixels = ReadPixels(child, childClient.right, childClient.bottom);
    Check(!pixels.empty(), "its pixels can be read");
    // Sorts each pixel into one of three groups. The background is tested first, so a thread of
    // that same colour would count as background.
    size_t background = 0, thread = 0, other = 0;
    std::set<COLORREF> others;
    for (COLORREF pixel : pixels) {
      if (pixel == kBackground) {
        ++background;
      } else if (threads.count(pixel) != 0) {
        ++thread;
      } else {
        ++other;
        others.insert(pixel);
      }
    }
    std::printf("pixels: %zu background, %zu thread, %zu other\n", background, thread, other);
    // At 152 by 112 there are 17,024 pixels, so more than 8,512 have to be background. A window
    // left black fails here.
    Check(!pixels.empty() && background * 2 > pixels.size(), "most pixels are the background");
    Check(thread >= 20, "at least 20 pixels are in the design's thread colours");
    std::string message = "no pixel in another colour (seen:";
    int listed = 0;
    // The set is ordered by value and may be large, so the message names at most five colours.
    for (auto it = others.begin(); it != others.end() && listed < 5; ++it, ++listed) {
      message += ' ';
      message += ColourText(*it);
    }
    message += ')';
    // A single blended or foreign pixel fails this, so lines must be drawn in pure thread colours
    // without smoothing.
    Check(other == 0, message);
  }

  // Takes the child down too, and with it the preview object, so `preview` must not be used from
  // here on. The services are locals of this function and outlive the window.
  DestroyWindow(parent);
  PumpFor(100);
  return g_failures == 0 ? 0 : 1;
}
