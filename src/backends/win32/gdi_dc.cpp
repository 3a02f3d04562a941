/*
 * Carries out the DeviceContext drawing calls with GDI. Fonts, brushes, pens and the bitmap pass
 * through a Selection, whose destructor cleans up on every way out of a call. Text arrives as
 * UTF-8 and is converted before GDI measures or draws it. Whether the context came from a window
 * or was lent decides both its release and where the resolution is read.
 */
#include "backends/win32/gdi_dc.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "backends/win32/utf16.h"

namespace mirabo {

namespace {

constexpr COLORREF kTextColor = 0x000000;

// A face name longer than 31 UTF-16 units is cut to 31: the zeroed structure then still ends the
// name with a NUL.
HFONT CreateFontFrom(const FontDescription& font) {
  LOGFONTW description{};
  description.lfHeight = font.height;
  description.lfWeight = font.weight;
  description.lfItalic = font.italic ? TRUE : FALSE;
  description.lfCharSet = font.charSet;
  const std::wstring face = Utf8ToUtf16(font.faceName);
  const size_t length = std::min(face.size(), std::size(description.lfFaceName) - 1);
  std::wmemcpy(description.lfFaceName, face.c_str(), length);
  return CreateFontIndirectW(&description);
}

// Selects a GDI object into a context for one drawing call: the previous
// object goes back and the object is deleted when this goes.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object) {
    // If creating the object failed, nothing is selected and the call draws with whatever the
    // context already holds.
    if (m_object != nullptr) m_previous = SelectObject(m_dc, m_object);
  }
  // The order matters: GDI does not delete a pen, brush or font that is still selected into a
  // context.
  ~Selection() {
    if (m_previous != nullptr) SelectObject(m_dc, m_previous);
    if (m_object != nullptr) DeleteObject(m_object);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  bool Selected() const { return m_previous != nullptr; }

 private:
  HDC m_dc;
  HGDIOBJ m_object;
  HGDIOBJ m_previous = nullptr;
};

}  // namespace

GdiDeviceContext::GdiDeviceContext(HDC dc, HWND window, bool release)
    : m_dc(dc), m_window(window), m_release(release) {}

std::unique_ptr<GdiDeviceContext> GdiDeviceContext::ForClientArea(HWND window) {
  return std::unique_ptr<GdiDeviceContext>(new GdiDeviceContext(GetDC(window), window, true));
}

std::unique_ptr<GdiDeviceContext> GdiDeviceContext::Borrowed(HDC dc) {
  return std::unique_ptr<GdiDeviceContext>(new GdiDeviceContext(dc, nullptr, false));
}

GdiDeviceContext::~GdiDeviceContext() {
  if (m_dc != nullptr && m_release) ReleaseDC(m_window, m_dc);
}

void GdiDeviceContext::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  const Selection brush(m_dc, CreateSolidBrush(color));
  SetBrushOrgEx(m_dc, 0, 0, nullptr);
  ::PatBlt(m_dc, x, y, width, height, PATCOPY);
}

void GdiDeviceContext::DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) {
  // A width of 0 still gives a line one pixel wide.
  const Selection pen(m_dc, CreatePen(PS_SOLID, width, color));
  MoveToEx(m_dc, x0, y0, nullptr);
  ::LineTo(m_dc, x1, y1);
}

void GdiDeviceContext::DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                                    COLORREF cellColor) {
  const Selection selected(m_dc, CreateFontFrom(font));
  // OPAQUE makes TextOutW fill the cell behind the characters with `cellColor`, so old text there
  // is painted over.
  const int mode = ::SetBkMode(m_dc, OPAQUE);
  const COLORREF background = ::SetBkColor(m_dc, cellColor);
  const COLORREF foreground = ::SetTextColor(m_dc, kTextColor);
  const std::wstring wide = Utf8ToUtf16(text);
  TextOutW(m_dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
  ::SetTextColor(m_dc, foreground);
  ::SetBkColor(m_dc, background);
  ::SetBkMode(m_dc, mode);
}

int GdiDeviceContext::MeasureTextWidth(const std::string& text, const FontDescription& font) {
  const Selection selected(m_dc, CreateFontFrom(font));
  const std::wstring wide = Utf8ToUtf16(text);
  // Zeroed, so a failed measurement gives a width of 0.
  SIZE size{};
  GetTextExtentPoint32W(m_dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

void GdiDeviceContext::DrawBitmapResource(int resourceId, int x, int y, int width, int height) {
  const HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId));
  if (bitmap == nullptr) return;  // a build without the bitmap
  // The inner block ends the Selection before DeleteDC, so the bitmap leaves the memory context
  // while that still exists. Without a memory context nothing is drawn, yet the bitmap is still
  // deleted.
  const HDC memory = CreateCompatibleDC(m_dc);
  {
    const Selection selected(memory, bitmap);
    // Copied pixel for pixel from the bitmap's top left corner, never stretched: `width` and
    // `height` say how much is taken.
    if (memory != nullptr && selected.Selected()) ::BitBlt(m_dc, x, y, width, height, memory, 0, 0, SRCCOPY);
  }
  if (memory != nullptr) DeleteDC(memory);
}

int GdiDeviceContext::GetLogPixelsY() {
  // The program is aware of each monitor's resolution: a window's context
  // measures with its monitor's, where the system can say (Windows 10 1607 and
  // later; looked up at run time, so that older systems still load us).
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  // A borrowed context has no window and takes its own LOGPIXELSY, as does a window whose dpi
  // comes back as 0.
  if (m_window != nullptr && dpiForWindow != nullptr) {
    if (const UINT dpi = dpiForWindow(m_window); dpi != 0) return static_cast<int>(dpi);
  }
  return GetDeviceCaps(m_dc, LOGPIXELSY);
}

}  // namespace mirabo
