// Cairo backend: the saver's drawing away from Windows, done the way GDI does it, into cairo
// images (headless renders) and onto X windows (for the x11 backend).
//
// Implements:
// - device context (CairoDeviceContext, here): each call draws what it is given; no objects are kept
//   between calls but a few scaled fonts (cairo_fonts.h), so a tick asks fontconfig nothing
// - 1-pixel lines (pixels/thin_line.h): Bresenham from the start point, the end pixel left out, any int coordinates
// - wider lines (wide_line.h): cairo's stroke, round caps and joins, no antialiasing; a pen that cannot
//   reach the surface draws nothing, and one that covers all of it fills it, without a stroke
// - fills and the logo: exact fills and copies; the logo goes through cairo where the surface is not an image
// - text (cairo_fonts.h): the face fontconfig finds, GDI's sizing of a negative or positive height, no
//   antialiasing, whole-pixel advances
// - bitmap resources (pixels/bitmap_resources.h): the logo, its BMP built into the program
// - besides the interfaces: BMP files (pixels/bmp_image.h), PNG files (png_writer.h), thumbnails (thumbnail_picture.h)
//
// Still emulates GDI, so that the pictures match Windows': its line rules (the last pixel left out, a
// 1-pixel pen stepping as GDI does), its font sizing, and the opaque text cell.
//
// Does not implement / does differently from GDI:
// - 1-pixel lines and fills follow GDI's rules to the pixel, but no test compares them with
//   GDI's output; a line's minor step of exactly half a pixel goes away from the start
// - approximate: wide lines (cairo's rasteriser, not GDI's; edge pixels may differ) and all text
//   (other glyphs and metrics; "Arial" may be a metric-compatible stand-in)
// - fonts have two weights (600 and up is bold) and ignore the character set
// - GetLogPixelsY is the resolution the context was made with (x11: the desktop's; headless: 96)

#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/cairo/cairo_handles.h"
#include "backends/pixels/pixel_target.h"
#include "platform/device_context.h"

namespace mirabo {

// A device context drawing into a cairo surface: an image, or a window
// whose exact pixels may go their own way (PixelTargetOpener).
class CairoDeviceContext final : public DeviceContext {
 public:
  // Opens where a window's exact pixels go, for a window system that fills
  // rectangles more cheaply than cairo's paths do.
  using PixelTargetOpener = std::function<std::unique_ptr<PixelTarget>()>;

  // Draws into `surface`, which stays the caller's (the context holds a
  // reference while it lives).
  CairoDeviceContext(cairo_surface_t* surface, int logPixelsY);
  // The same for a surface of any kind, whose size cairo cannot tell. Exact
  // pixels go to `windowPixels` when it is given.
  CairoDeviceContext(cairo_surface_t* surface, SurfaceExtent extent, int logPixelsY,
                     PixelTargetOpener windowPixels = {});
  ~CairoDeviceContext() override;
  CairoDeviceContext(const CairoDeviceContext&) = delete;
  CairoDeviceContext& operator=(const CairoDeviceContext&) = delete;

  void FillSolidRect(int x, int y, int width, int height, COLORREF color) override;
  void DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) override;
  void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                    COLORREF cellColor) override;
  int MeasureTextWidth(const std::string& text, const FontDescription& font) override;
  void DrawBitmapResource(int resourceId, int x, int y, int width, int height) override;
  int GetLogPixelsY() override { return m_logPixelsY; }

 private:
  bool DrawsIntoImage() const;
  // The pixels of the surface drawn into, kept open from one operation to the
  // next so that a tick's segments go out together; released before cairo
  // draws on its own and when the context goes.
  PixelTarget& Pixels();
  void ReleasePixels();
  // Around cairo's own drawing. A window's exact pixels may go to it behind
  // cairo's back (PixelTargetOpener): cairo hears of them before it draws,
  // and what it draws on a window is sent at once, so the window gets both
  // in the order they were called and nothing waits for a later flush.
  void BeginCairoDrawing();
  void EndCairoDrawing();

  SurfaceHandle m_surface;
  SurfaceExtent m_extent;
  PixelTargetOpener m_windowPixels;
  std::unique_ptr<PixelTarget> m_pixels;
  int m_logPixelsY;
};

}  // namespace mirabo
