#pragma once

#include <memory>

#include "backends/win32/windows_api.h"
#include "platform/device_context.h"

namespace mirabo {

// A DeviceContext over a GDI device context: a window's client context (from
// GetDC, released when this goes), or one lent to us by a message such as
// WM_ERASEBKGND (left alone). Each call makes the GDI objects it draws with
// (a pen for a line, a brush for a fill, a font for a text, a memory context
// for the logo), selects them, puts back what was selected and deletes them
// before it returns, and leaves the context's modes as it found them.
class GdiDeviceContext : public DeviceContext {
 public:
  static std::unique_ptr<GdiDeviceContext> ForClientArea(HWND window);
  static std::unique_ptr<GdiDeviceContext> Borrowed(HDC dc);
  ~GdiDeviceContext() override;
  GdiDeviceContext(const GdiDeviceContext&) = delete;
  GdiDeviceContext& operator=(const GdiDeviceContext&) = delete;

  void FillSolidRect(int x, int y, int width, int height, COLORREF color) override;
  void DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) override;
  void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                    COLORREF cellColor) override;
  int MeasureTextWidth(const std::string& text, const FontDescription& font) override;
  void DrawBitmapResource(int resourceId, int x, int y, int width, int height) override;
  int GetLogPixelsY() override;

 private:
  GdiDeviceContext(HDC dc, HWND window, bool release);

  HDC m_dc;
  HWND m_window;
  bool m_release;  // a client context from GetDC
};

}  // namespace mirabo
