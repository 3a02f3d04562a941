// Cairo backend: the saver's drawing away from Windows, done the way GDI does it, into cairo
// images (headless renders) and onto X windows (for the x11 backend).
//
// Implements:
// - device context (CairoDeviceContext, here): pens, solid brushes, fonts and bitmaps selected into a
//   context, GDI's stock objects to start with; memory contexts share their maker's objects
// - 1-pixel lines (thin_line.h): Bresenham from the start point, the end pixel left out, any int coordinates
// - wider lines (wide_line.h): cairo's stroke, round caps and joins, no antialiasing
// - PatBlt and BitBlt: exact fills and copies; BitBlt goes through cairo where a side is not an image
// - text (cairo_fonts.h): the face fontconfig finds, GDI's sizing of a negative or positive height, no
//   antialiasing, whole-pixel advances
// - bitmap resources (bitmap_resources.h): the logo, its BMP built into the program
// - besides the interfaces: BMP files (bmp_image.h), PNG files (png_writer.h), thumbnails (thumbnail_picture.h)
//
// Does not implement / does differently from GDI:
// - 1-pixel lines, PatBlt and BitBlt follow GDI's rules to the pixel, but no test compares them with
//   GDI's output; a line's minor step of exactly half a pixel goes away from the start
// - approximate: wide lines (cairo's rasteriser, not GDI's; edge pixels may differ) and all text
//   (other glyphs and metrics; "Arial" may be a metric-compatible stand-in)
// - fonts have two weights (600 and up is bold) and ignore the character set
// - brushes are solid only, so SetBrushOrigin does nothing
// - BitBlt from another backend's context does nothing
// - GetLogPixelsY is the resolution the context was made with (96 from the x11 and headless backends)

#pragma once

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backends/cairo/cairo_handles.h"
#include "backends/cairo/drawing_object_table.h"
#include "backends/cairo/pixel_target.h"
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
  // The same for a surface of any kind, whose size cairo cannot tell, with
  // the drawing objects of `objects`: the contexts a window opens tick after
  // tick share one table, as a process's objects outlive its contexts. Exact
  // pixels go to `windowPixels` when it is given.
  CairoDeviceContext(cairo_surface_t* surface, SurfaceExtent extent, int logPixelsY,
                     std::shared_ptr<DrawingObjectTable> objects, PixelTargetOpener windowPixels = {});
  ~CairoDeviceContext() override;
  CairoDeviceContext(const CairoDeviceContext&) = delete;
  CairoDeviceContext& operator=(const CairoDeviceContext&) = delete;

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

  int GetLogPixelsY() override { return m_logPixelsY; }
  void SetBkMode(BackgroundMode mode) override { m_bkMode = mode; }
  void SetBkColor(COLORREF color) override { m_bkColor = color; }
  void TextOutAt(int x, int y, const std::string& text) override;
  int GetTextWidth(const std::string& text) override;

  // Objects created through this context or its memory contexts and not yet
  // deleted; drawing code that cleans up after itself leaves it unchanged.
  size_t LiveObjectCount() const { return m_objects->LiveObjectCount(); }
  // Where drawing lands: the caller's surface, or in a memory context the
  // surface of the selected bitmap.
  cairo_surface_t* Surface() const;

 private:
  // Without a window surface it is a memory context, sharing the objects of
  // the context that made it.
  CairoDeviceContext(std::shared_ptr<DrawingObjectTable> objects, int logPixelsY, SurfaceHandle windowSurface,
                     SurfaceExtent windowExtent);

  SurfaceExtent Extent() const;
  // BitBlt where either side is not an image: cairo copies the pixels.
  void CopyThroughCairo(int x, int y, int width, int height, CairoDeviceContext& source, int sourceX, int sourceY);

  DrawingObject* SlotFor(DrawingObject::Kind kind);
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

  std::shared_ptr<DrawingObjectTable> m_objects;
  SurfaceHandle m_windowSurface;  // null in a memory context
  SurfaceExtent m_windowExtent;
  PixelTargetOpener m_windowPixels;
  std::unique_ptr<PixelTarget> m_pixels;
  int m_logPixelsY;
  DrawingObject m_pen;
  DrawingObject m_brush;
  DrawingObject m_font;
  DrawingObject m_bitmap;  // only a memory context selects one
  int m_x = 0;
  int m_y = 0;
  BackgroundMode m_bkMode = BackgroundMode::kOpaque;
  COLORREF m_bkColor = 0xFFFFFF;
};

}  // namespace mirabo
