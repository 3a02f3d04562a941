/*
 * Draws fills, lines, bitmaps and text cells on a cairo surface by two routes that must not
 * overlap. Exact pixels go through a target that Pixels() opens on first need and keeps for the
 * next operation; cairo's own drawing and direct access to an image first close that target. On a
 * window, cairo's drawing runs between BeginCairoDrawing and EndCairoDrawing, which keep both
 * routes in call order. Decoded bitmaps live in a static map shared by the contexts, so drawing
 * belongs on one thread.
 */
#include "backends/cairo/cairo_dc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "backends/cairo/cairo_fonts.h"
#include "backends/cairo/open_pixel_target.h"
#include "backends/cairo/surface_pixels.h"
#include "backends/cairo/utf8_text.h"
#include "backends/cairo/wide_line.h"
#include "backends/pixels/bitmap_resources.h"
#include "backends/pixels/thin_line.h"

namespace mirabo {

namespace {

SurfaceHandle SurfaceFromImage(const BmpImage& image) {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height));
  SurfacePixels pixels(surface.get());
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) pixels.Set(x, y, image.At(x, y));
  }
  return surface;
}

// A bitmap of the resources as a surface, decoded on first use: the logo is
// drawn at every design start. Null for an id without a bitmap.
cairo_surface_t* BitmapSurface(int resourceId) {
  const BmpImage* image = FindBitmapResource(resourceId);
  if (image == nullptr) return nullptr;
  static std::map<const BmpImage*, SurfaceHandle> decoded;
  // The first lookup inserts an empty handle, which the next line fills; later lookups find the
  // finished surface. The map keeps ownership, so a caller only borrows the pointer.
  SurfaceHandle& surface = decoded[image];
  if (!surface) surface = SurfaceFromImage(*image);
  return surface.get();
}

bool IsImage(cairo_surface_t* surface) {
  return surface != nullptr && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
}

// How far text that DrawableUtf8 made ready advances in a font, in whole pixels.
int AdvanceOf(cairo_scaled_font_t* font, const std::string& drawable) {
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font, drawable.c_str(), &extents);
  return static_cast<int>(std::lround(extents.x_advance));
}

// Only an image can tell its size. Another kind of surface gives 0 by 0 here and needs the
// constructor that takes an extent.
SurfaceExtent ImageExtent(cairo_surface_t* surface) {
  if (!IsImage(surface)) return {};
  return {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

}  // namespace

CairoDeviceContext::CairoDeviceContext(cairo_surface_t* surface, int logPixelsY)
    : CairoDeviceContext(surface, ImageExtent(surface), logPixelsY) {}

CairoDeviceContext::CairoDeviceContext(cairo_surface_t* surface, SurfaceExtent extent, int logPixelsY,
                                       PixelTargetOpener windowPixels)
    : m_surface(cairo_surface_reference(surface)),
      m_extent(extent),
      m_windowPixels(std::move(windowPixels)),
      m_logPixelsY(logPixelsY) {}

// The target goes while the surface and the opener it may depend on still exist.
CairoDeviceContext::~CairoDeviceContext() { ReleasePixels(); }

// An image surface with an opener of its own does not count: its exact pixels may bypass cairo, so
// it has to take the route that marks the surface dirty.
bool CairoDeviceContext::DrawsIntoImage() const { return IsImage(m_surface.get()) && !m_windowPixels; }

PixelTarget& CairoDeviceContext::Pixels() {
  // The opener wins over the surface's own kind. The reference returned below is good until the
  // next ReleasePixels.
  if (!m_pixels) m_pixels = m_windowPixels ? m_windowPixels() : OpenPixelTarget(m_surface.get(), m_extent);
  return *m_pixels;
}

void CairoDeviceContext::ReleasePixels() { m_pixels.reset(); }

void CairoDeviceContext::BeginCairoDrawing() {
  // The target closes before the surface is marked dirty, so that the mark also covers the last
  // pixels written through it.
  ReleasePixels();
  if (m_windowPixels) cairo_surface_mark_dirty(m_surface.get());
}

void CairoDeviceContext::EndCairoDrawing() {
  // Drawing on an image is already in its memory; other surfaces may hold it back until a flush.
  if (!IsImage(m_surface.get())) cairo_surface_flush(m_surface.get());
}

void CairoDeviceContext::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  Pixels().FillRect(x, y, width, height, PixelOf(color));
}

void CairoDeviceContext::DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) {
  // Widths of 0 and below are drawn as one pixel too. A width of 3 is stroked by cairo on an
  // image, but sent as runs of exact pixels on a window.
  if (width <= 1) {
    DrawThinLine(Pixels(), x0, y0, x1, y1, PixelOf(color));
  } else if (DrawsIntoImage()) {
    ReleasePixels();
    DrawWideLine(m_surface.get(), m_extent, x0, y0, x1, y1, width, color);
  } else {
    DrawWideLineRuns(Pixels(), x0, y0, x1, y1, width, color);
  }
}

void CairoDeviceContext::DrawBitmapResource(int resourceId, int x, int y, int width, int height) {
  cairo_surface_t* bitmap = BitmapSurface(resourceId);
  if (bitmap == nullptr) return;
  // These are 64-bit so that sums and differences of far-off coordinates cannot overflow an int.
  // The clipping below changes them in place, and when either axis has nothing left to copy,
  // nothing is drawn.
  int64_t fromX = 0, fromY = 0, toX = x, toY = y, columns = width, rows = height;
  if (!ClipCopyAxis(fromX, toX, columns, cairo_image_surface_get_width(bitmap), m_extent.width) ||
      !ClipCopyAxis(fromY, toY, rows, cairo_image_surface_get_height(bitmap), m_extent.height)) {
    return;
  }
  if (DrawsIntoImage()) {
    ReleasePixels();
    SurfacePixels from(bitmap);
    SurfacePixels to(m_surface.get());
    for (int64_t row = 0; row < rows; ++row) {
      // Both surfaces hold 32-bit pixels, so a row is copied without conversion: 80 columns are
      // 320 bytes. The offsets toX and fromX count pixels, not bytes.
      std::memcpy(to.Row(static_cast<int>(toY + row)) + toX, from.Row(static_cast<int>(fromY + row)) + fromX,
                  static_cast<size_t>(columns) * sizeof(uint32_t));
    }
    return;
  }
  BeginCairoDrawing();
  {
    ContextHandle cr(cairo_create(m_surface.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    // The bitmap's origin is placed so that column fromX lands on toX: with fromX 20 and toX 0 the
    // origin is at -20. The rectangle then limits the copy to the clipped part.
    cairo_set_source_surface(cr.get(), bitmap, static_cast<double>(toX - fromX), static_cast<double>(toY - fromY));
    cairo_rectangle(cr.get(), static_cast<double>(toX), static_cast<double>(toY), static_cast<double>(columns),
                    static_cast<double>(rows));
    cairo_fill(cr.get());
  }
  EndCairoDrawing();
}

int CairoDeviceContext::MeasureTextWidth(const std::string& text, const FontDescription& font) {
  // The same font and the same cleaned text as in DrawTextCell, so the measured width is exactly
  // the width of the cell drawn.
  return AdvanceOf(CachedScaledFont(font, m_logPixelsY), DrawableUtf8(text));
}

void CairoDeviceContext::DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                                      COLORREF cellColor) {
  cairo_scaled_font_t* scaled = CachedScaledFont(font, m_logPixelsY);
  const std::string drawable = DrawableUtf8(text);
  const int cellWidth = AdvanceOf(scaled, drawable);
  cairo_font_extents_t fontExtents;
  cairo_scaled_font_extents(scaled, &fontExtents);
  // Ascent and descent are rounded separately so that the baseline falls on a whole pixel: 12.6
  // and 3.4 give a baseline 13 below y and a cell 16 high.
  const auto ascent = static_cast<int>(std::lround(fontExtents.ascent));
  const auto cellHeight = ascent + static_cast<int>(std::lround(fontExtents.descent));

  // Text far off the surface is skipped before it can overflow cairo's
  // fixed-point coordinates.
  const int64_t reach = int64_t{cellHeight} + cellWidth;
  // With a cell of 100 by 16 the reach is 116: on a surface 640 wide, x from -116 to 756 is still
  // drawn, and -117 or 757 is skipped.
  if (int64_t{x} + reach < 0 || int64_t{y} + reach < 0 || x - reach > m_extent.width || y - reach > m_extent.height) {
    return;
  }

  // The cell is filled before the glyphs are drawn, since the fill would otherwise cover them.
  Pixels().FillRect(x, y, cellWidth, cellHeight, PixelOf(cellColor));
  BeginCairoDrawing();
  {
    ContextHandle cr(cairo_create(m_surface.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    cairo_set_scaled_font(cr.get(), scaled);
    // Cairo places text by its baseline, while x and y name the cell's top left corner.
    cairo_move_to(cr.get(), x, y + ascent);
    cairo_show_text(cr.get(), drawable.c_str());
  }
  EndCairoDrawing();
}

}  // namespace mirabo
