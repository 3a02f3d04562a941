#pragma once

#include <memory>

#include "backends/win32/gdi_object_table.h"
#include "backends/win32/windows_api.h"
#include "platform/device_context.h"

namespace mirabo {

// A DeviceContext over a GDI device context: a window's client context (from
// GetDC, released when this goes), a memory context (deleted when this
// goes), or one lent to us by a message such as WM_ERASEBKGND (left alone).
class GdiDeviceContext : public DeviceContext {
 public:
  static std::unique_ptr<GdiDeviceContext> ForClientArea(HWND window);
  static std::unique_ptr<GdiDeviceContext> Borrowed(HDC dc);
  ~GdiDeviceContext() override;
  GdiDeviceContext(const GdiDeviceContext&) = delete;
  GdiDeviceContext& operator=(const GdiDeviceContext&) = delete;

  DrawingObject CreateSolidPen(int width, COLORREF color) override;
  DrawingObject CreateSolidBrush(COLORREF color) override;
  DrawingObject CreateFontObject(const FontDescription& font) override;
  DrawingObject LoadBitmapResource(int resourceId) override;
  DrawingObject SelectObject(DrawingObject object) override;
  void DeleteObject(DrawingObject object) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void SetBrushOrigin(int x, int y) override;
  void PatBlt(int x, int y, int width, int height) override;
  std::unique_ptr<DeviceContext> CreateCompatibleDC() override;
  void BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY) override;
  int GetLogPixelsY() override;
  void SetBkMode(BackgroundMode mode) override;
  void SetBkColor(COLORREF color) override;
  void TextOutAt(int x, int y, const std::string& text) override;
  int GetTextWidth(const std::string& text) override;

 private:
  enum class Release { kNone, kReleaseDC, kDeleteDC };

  GdiDeviceContext(HDC dc, HWND window, Release release, std::shared_ptr<GdiObjectTable> objects);

  HDC m_dc;
  HWND m_window;
  Release m_release;
  // Shared with the memory contexts made from this one: a bitmap loaded here
  // is selected and deleted there.
  std::shared_ptr<GdiObjectTable> m_objects;
};

}  // namespace mirabo
