/*
 * Carries out the drawing interface with GDI calls on one HDC, while callers see only
 * DrawingObject ids that a table maps to handles. The creating calls enter a new handle in the
 * table, SelectObject looks it up and returns an id for the object it displaced, and DeleteObject
 * frees what we own and drops the id. Text comes in as UTF-8 and is converted before each wide
 * call. The release mode set at construction decides how the destructor gives the HDC back.
 */
#include "backends/win32/gdi_dc.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "backends/win32/utf16.h"

namespace mirabo {

GdiDeviceContext::GdiDeviceContext(HDC dc, HWND window, Release release, std::shared_ptr<GdiObjectTable> objects)
    : m_dc(dc), m_window(window), m_release(release), m_objects(std::move(objects)) {}

std::unique_ptr<GdiDeviceContext> GdiDeviceContext::ForClientArea(HWND window) {
  return std::unique_ptr<GdiDeviceContext>(
      new GdiDeviceContext(GetDC(window), window, Release::kReleaseDC, std::make_shared<GdiObjectTable>()));
}

std::unique_ptr<GdiDeviceContext> GdiDeviceContext::Borrowed(HDC dc) {
  // Starts a table of its own, as ForClientArea does. Both tables count from 1, so an id from an
  // unrelated context must not be passed in: it could name a different object here.
  return std::unique_ptr<GdiDeviceContext>(
      new GdiDeviceContext(dc, nullptr, Release::kNone, std::make_shared<GdiObjectTable>()));
}

GdiDeviceContext::~GdiDeviceContext() {
  if (m_dc == nullptr) return;
  // ReleaseDC needs the window GetDC was called with, which is one reason to keep m_window.
  if (m_release == Release::kReleaseDC) ReleaseDC(m_window, m_dc);
  if (m_release == Release::kDeleteDC) DeleteDC(m_dc);
}

DrawingObject GdiDeviceContext::CreateSolidPen(int width, COLORREF color) {
  return m_objects->AddOwned(DrawingObject::Kind::kPen, CreatePen(PS_SOLID, width, color));
}

DrawingObject GdiDeviceContext::CreateSolidBrush(COLORREF color) {
  return m_objects->AddOwned(DrawingObject::Kind::kBrush, ::CreateSolidBrush(color));
}

DrawingObject GdiDeviceContext::CreateFontObject(const FontDescription& font) {
  LOGFONTW description{};
  description.lfHeight = font.height;
  description.lfWeight = font.weight;
  description.lfItalic = font.italic ? TRUE : FALSE;
  description.lfCharSet = font.charSet;
  const std::wstring face = Utf8ToUtf16(font.faceName);
  // At most 31 of the 32 units are copied into the zeroed array, so a longer name is cut but still
  // ends in a NUL.
  const size_t length = std::min(face.size(), std::size(description.lfFaceName) - 1);
  std::wmemcpy(description.lfFaceName, face.c_str(), length);
  return m_objects->AddOwned(DrawingObject::Kind::kFont, CreateFontIndirectW(&description));
}

DrawingObject GdiDeviceContext::LoadBitmapResource(int resourceId) {
  const HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId));
  return m_objects->AddOwned(DrawingObject::Kind::kBitmap, bitmap);
}

DrawingObject GdiDeviceContext::SelectObject(DrawingObject object) {
  const HGDIOBJ handle = m_objects->HandleOf(object);
  // An id that is none, unknown or of another kind has no handle; the selection stays as it was
  // and the caller gets none back.
  if (handle == nullptr || m_dc == nullptr) return {};
  // GDI returns the displaced object of the same type, so the new object's kind fits it too.
  // Callers should select that one again before they delete theirs, since a selected object must
  // not be deleted.
  return m_objects->Identify(object.kind, ::SelectObject(m_dc, handle));
}

void GdiDeviceContext::DeleteObject(DrawingObject object) {
  // Frees before forgetting, because HandleOf needs the entry. A foreign object only loses its id
  // and gets a new one when it is next displaced.
  if (m_objects->IsOwned(object)) ::DeleteObject(m_objects->HandleOf(object));
  m_objects->Forget(object);
}

void GdiDeviceContext::MoveTo(int x, int y) { MoveToEx(m_dc, x, y, nullptr); }

void GdiDeviceContext::LineTo(int x, int y) { ::LineTo(m_dc, x, y); }

void GdiDeviceContext::SetBrushOrigin(int x, int y) { SetBrushOrgEx(m_dc, x, y, nullptr); }

// PATCOPY paints with the brush selected at this moment, so the brush and its origin have to be
// set first.
void GdiDeviceContext::PatBlt(int x, int y, int width, int height) { ::PatBlt(m_dc, x, y, width, height, PATCOPY); }

std::unique_ptr<DeviceContext> GdiDeviceContext::CreateCompatibleDC() {
  // A context that could not be made still answers every call, doing nothing.
  return std::unique_ptr<DeviceContext>(
      new GdiDeviceContext(::CreateCompatibleDC(m_dc), nullptr, Release::kDeleteDC, m_objects));
}

void GdiDeviceContext::BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY) {
  const auto* gdiSource = dynamic_cast<GdiDeviceContext*>(&source);
  // Another kind of DeviceContext has no HDC to copy from, so nothing is drawn.
  if (gdiSource == nullptr) return;
  ::BitBlt(m_dc, x, y, width, height, gdiSource->m_dc, sourceX, sourceY, SRCCOPY);
}

int GdiDeviceContext::GetLogPixelsY() {
  // The program is aware of each monitor's resolution: a window's context
  // measures with its monitor's, where the system can say (Windows 10 1607 and
  // later; looked up at run time, so that older systems still load us).
  using DpiForWindow = UINT(WINAPI*)(HWND);
  // Looked up once, at the first call; null where the system lacks the function.
  static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (m_window != nullptr && dpiForWindow != nullptr) {
    // Zero means the window is not valid. The device's own value then serves, as it does for
    // memory and borrowed contexts, which carry no window.
    if (const UINT dpi = dpiForWindow(m_window); dpi != 0) return static_cast<int>(dpi);
  }
  return GetDeviceCaps(m_dc, LOGPIXELSY);
}

void GdiDeviceContext::SetBkMode(BackgroundMode mode) {
  ::SetBkMode(m_dc, mode == BackgroundMode::kOpaque ? OPAQUE : TRANSPARENT);
}

void GdiDeviceContext::SetBkColor(COLORREF color) { ::SetBkColor(m_dc, color); }

void GdiDeviceContext::TextOutAt(int x, int y, const std::string& text) {
  const std::wstring wide = Utf8ToUtf16(text);
  // The count is in UTF-16 units, not in the bytes of `text`: U+00E9 takes two bytes in UTF-8 but
  // one unit here.
  TextOutW(m_dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

int GdiDeviceContext::GetTextWidth(const std::string& text) {
  const std::wstring wide = Utf8ToUtf16(text);
  SIZE size{};
  GetTextExtentPoint32W(m_dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

}  // namespace mirabo
