/*
 * Implements a GDI-style device context on cairo surfaces. A window context draws into the surface
 * it was given; a memory context draws into whichever bitmap is selected. Pens, brushes, fonts and
 * bitmaps live in a table that compatible contexts share and that counts selections. Some drawing
 * goes straight to pixels through a target that stays open between calls, the rest through cairo,
 * so the target must be released before cairo draws or the bitmap changes.
 */
#include "backends/cairo/cairo_dc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "backends/cairo/bitmap_resources.h"
#include "backends/cairo/cairo_fonts.h"
#include "backends/cairo/surface_pixels.h"
#include "backends/cairo/thin_line.h"
#include "backends/cairo/utf8_text.h"
#include "backends/cairo/wide_line.h"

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

SurfaceHandle CopyOfImage(cairo_surface_t* image) {
  // Drawing that cairo still holds back has to reach the memory before the bytes are copied.
  cairo_surface_flush(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  SurfaceHandle copy(cairo_image_surface_create(cairo_image_surface_get_format(image), width, height));
  // The same format and width give the same stride.
  const int stride = cairo_image_surface_get_stride(image);
  // A surface that could not be created has no memory to copy into, so it is returned in its
  // failed state.
  if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return copy;
  std::memcpy(cairo_image_surface_get_data(copy.get()), cairo_image_surface_get_data(image),
              static_cast<size_t>(stride) * static_cast<size_t>(height));
  // Cairo must be told that the pixels changed behind its back.
  cairo_surface_mark_dirty(copy.get());
  return copy;
}

// Clips one axis of a copy to both surfaces, moving the other start along.
bool ClipCopyAxis(int64_t& source, int64_t& target, int64_t& length, int64_t sourceLimit, int64_t targetLimit) {
  // Cutting columns off one side moves the other side by as many: source -3, target 10 and length
  // 20 become source 0, target 13 and length 17.
  if (source < 0) {
    target -= source;
    length += source;
    source = 0;
  }
  if (target < 0) {
    source -= target;
    length += target;
    target = 0;
  }
  // A length that is zero or negative by now means nothing overlaps, and the callers then copy
  // nothing.
  length = std::min({length, sourceLimit - source, targetLimit - target});
  return length > 0;
}

bool IsImage(cairo_surface_t* surface) {
  return surface != nullptr && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
}

// Only image surfaces can be asked for their size here; others give an empty extent, which is why
// a window context can be handed its extent.
SurfaceExtent ImageExtent(cairo_surface_t* surface) {
  if (!IsImage(surface)) return {};
  return {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

}  // namespace

CairoDeviceContext::CairoDeviceContext(cairo_surface_t* surface, int logPixelsY)
    : CairoDeviceContext(surface, ImageExtent(surface), logPixelsY, std::make_shared<DrawingObjectTable>()) {}

// The handle gets a reference of its own, so the caller keeps the one it holds.
CairoDeviceContext::CairoDeviceContext(cairo_surface_t* surface, SurfaceExtent extent, int logPixelsY,
                                       std::shared_ptr<DrawingObjectTable> objects, PixelTargetOpener windowPixels)
    : CairoDeviceContext(std::move(objects), logPixelsY, SurfaceHandle(cairo_surface_reference(surface)), extent) {
  m_windowPixels = std::move(windowPixels);
}

// The later initializers read m_objects and m_windowSurface, since the parameters have been moved
// from, so those two members must be declared before the ones that use them.
CairoDeviceContext::CairoDeviceContext(std::shared_ptr<DrawingObjectTable> objects, int logPixelsY,
                                       SurfaceHandle windowSurface, SurfaceExtent windowExtent)
    : m_objects(std::move(objects)),
      m_windowSurface(std::move(windowSurface)),
      m_windowExtent(windowExtent),
      m_logPixelsY(logPixelsY),
      m_pen(m_objects->StockPen()),
      m_brush(m_objects->StockBrush()),
      m_font(m_objects->StockFont()),
      // A window context draws into its own surface and takes no bitmap.
      m_bitmap(m_windowSurface ? DrawingObject{} : m_objects->StockBitmap()) {
  for (const DrawingObject object : {m_pen, m_brush, m_font, m_bitmap}) m_objects->NoteSelected(object);
}

CairoDeviceContext::~CairoDeviceContext() {
  // Pixel access ends while the bitmap is still selected; then the selections counted for this
  // context are given back, which lets another context select the bitmap.
  ReleasePixels();
  for (const DrawingObject object : {m_pen, m_brush, m_font, m_bitmap}) m_objects->NoteDeselected(object);
}

// For a memory context the answer changes with each bitmap selected, so it is looked up anew
// rather than stored.
cairo_surface_t* CairoDeviceContext::Surface() const {
  return m_windowSurface ? m_windowSurface.get() : m_objects->BitmapOf(m_bitmap);
}

SurfaceExtent CairoDeviceContext::Extent() const {
  return m_windowSurface ? m_windowExtent : ImageExtent(Surface());
}

DrawingObject CairoDeviceContext::CreateSolidPen(int width, COLORREF color) { return m_objects->AddPen(width, color); }

DrawingObject CairoDeviceContext::CreateSolidBrush(COLORREF color) { return m_objects->AddBrush(color); }

DrawingObject CairoDeviceContext::CreateFontObject(const FontDescription& font) {
  return m_objects->AddFont(CreateScaledFont(font, m_logPixelsY));
}

DrawingObject CairoDeviceContext::LoadBitmapResource(int resourceId) {
  const BmpImage* image = FindBitmapResource(resourceId);
  if (image == nullptr) return {};
  // Decoded once, and copied for each load: a loaded bitmap is the caller's
  // to draw into, and the logo is loaded for every design.
  static std::map<const BmpImage*, SurfaceHandle> decoded;
  // The image's address serves as the key, as FindBitmapResource returns the same pointer each
  // time. The first lookup adds an empty handle, which is filled below.
  SurfaceHandle& surface = decoded[image];
  if (!surface) surface = SurfaceFromImage(*image);
  return m_objects->AddBitmap(CopyOfImage(surface.get()));
}

// Opened on first use and kept for the calls that follow, which spares reopening it for each line.
// The reference is good only until ReleasePixels, so it must not be held across text output, a
// copy or the selection of a bitmap.
PixelTarget& CairoDeviceContext::Pixels() {
  if (m_pixels) return *m_pixels;
  m_pixels = m_windowSurface && m_windowPixels ? m_windowPixels() : OpenPixelTarget(Surface(), Extent());
  return *m_pixels;
}

void CairoDeviceContext::ReleasePixels() { m_pixels.reset(); }

// Goes before cairo calls on the surface. Where the window has its own pixel opener, its pixels
// may have changed without cairo's knowledge, so whatever cairo remembers of them is declared
// stale.
void CairoDeviceContext::BeginCairoDrawing() {
  ReleasePixels();
  if (m_windowPixels) cairo_surface_mark_dirty(m_windowSurface.get());
}

// Pushes cairo's drawing out to a window surface, so that direct pixel drawing afterwards lands on
// top of it and not beneath.
void CairoDeviceContext::EndCairoDrawing() {
  if (m_windowSurface && !IsImage(m_windowSurface.get())) cairo_surface_flush(m_windowSurface.get());
}

// A new kind of object needs its slot here, because SelectObject writes through the result.
DrawingObject* CairoDeviceContext::SlotFor(DrawingObject::Kind kind) {
  switch (kind) {
    case DrawingObject::Kind::kPen:
      return &m_pen;
    case DrawingObject::Kind::kBrush:
      return &m_brush;
    case DrawingObject::Kind::kFont:
      return &m_font;
    case DrawingObject::Kind::kBitmap:
      return &m_bitmap;
    case DrawingObject::Kind::kNone:
      break;
  }
  return nullptr;
}

// Returns the object that was selected before, for the caller to put back later, or an empty
// object when the selection is refused and nothing changes.
DrawingObject CairoDeviceContext::SelectObject(DrawingObject object) {
  if (!m_objects->IsLive(object)) return {};
  if (object.kind == DrawingObject::Kind::kBitmap) {
    // Only memory contexts take bitmaps, and a bitmap goes into one at a time.
    if (m_windowSurface) return {};
    // Selecting the bitmap this context already holds is allowed, although its count is then above
    // zero; the stock bitmap may be in several contexts at once.
    if (object != m_bitmap && !m_objects->IsStock(object) && m_objects->SelectionCount(object) > 0) return {};
  }
  // Another bitmap is another surface to draw into.
  if (object.kind == DrawingObject::Kind::kBitmap) ReleasePixels();
  DrawingObject* slot = SlotFor(object.kind);
  const DrawingObject previous = *slot;
  // The new object is counted before the old one is released, so selecting the same object again
  // takes its count from 1 to 2 and back, never through zero.
  m_objects->NoteSelected(object);
  m_objects->NoteDeselected(previous);
  *slot = object;
  return previous;
}

void CairoDeviceContext::DeleteObject(DrawingObject object) { m_objects->Delete(object); }

void CairoDeviceContext::MoveTo(int x, int y) {
  m_x = x;
  m_y = y;
}

void CairoDeviceContext::LineTo(int x, int y) {
  // The pen's width and the surface decide the way: width 1 is drawn pixel by pixel, wider lines
  // go onto an image surface directly, and a window with its own pixel opener or a surface that is
  // no image gets them as runs through the pixel target.
  const DrawingObjectTable::Pen pen = m_objects->PenOf(m_pen);
  if (pen.width == 1) {
    DrawThinLine(Pixels(), m_x, m_y, x, y, PixelOf(pen.color));
  } else if (IsImage(Surface()) && !(m_windowSurface && m_windowPixels)) {
    // DrawWideLine works on the surface itself, so the open pixel target must be closed first.
    ReleasePixels();
    DrawWideLine(Surface(), Extent(), m_x, m_y, x, y, pen.width, pen.color);
  } else {
    DrawWideLineRuns(Pixels(), m_x, m_y, x, y, pen.width, pen.color);
  }
  // The end becomes the current position, so a series of calls draws a connected line.
  MoveTo(x, y);
}

// Only solid brushes are drawn, and they do not depend on the origin.
void CairoDeviceContext::SetBrushOrigin(int /*x*/, int /*y*/) {}

void CairoDeviceContext::PatBlt(int x, int y, int width, int height) {
  Pixels().FillRect(x, y, width, height, PixelOf(m_objects->BrushColorOf(m_brush)));
}

std::unique_ptr<DeviceContext> CairoDeviceContext::CreateCompatibleDC() {
  // Sharing the table makes objects created in one context usable in the other. Without a window
  // surface the new context starts on the stock bitmap, so a bitmap has to be selected before it
  // can hold a picture.
  return std::unique_ptr<DeviceContext>(new CairoDeviceContext(m_objects, m_logPixelsY, nullptr, {}));
}

void CairoDeviceContext::BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX,
                                int sourceY) {
  auto* cairoSource = dynamic_cast<CairoDeviceContext*>(&source);
  // A source that is not a cairo context has no surface to copy from, and the call does nothing.
  if (cairoSource == nullptr) return;
  // Both contexts give up their open pixel targets, since the copy opens the surfaces in its own
  // way.
  ReleasePixels();
  cairoSource->ReleasePixels();
  if (!IsImage(Surface()) || !IsImage(cairoSource->Surface())) {
    CopyThroughCairo(x, y, width, height, *cairoSource, sourceX, sourceY);
    return;
  }

  std::vector<uint32_t> copied;
  // 64-bit values keep the clipping sums from overflowing when a coordinate is near the limits of
  // int.
  int64_t fromX = sourceX, fromY = sourceY, toX = x, toY = y, columns = width, rows = height;
  {
    // The inner block closes both accesses before the target is opened again for writing.
    SurfacePixels from(cairoSource->Surface());
    SurfacePixels to(Surface());
    if (!ClipCopyAxis(fromX, toX, columns, from.Width(), to.Width()) ||
        !ClipCopyAxis(fromY, toY, rows, from.Height(), to.Height())) {
      return;
    }
    // Read everything first: source and target may be the same surface.
    copied.reserve(static_cast<size_t>(columns * rows));
    // The clipped rows are packed without gaps, so row r starts at r * columns in the buffer.
    for (int64_t row = 0; row < rows; ++row) {
      const uint32_t* line = from.Row(static_cast<int>(fromY + row)) + fromX;
      copied.insert(copied.end(), line, line + columns);
    }
  }
  SurfacePixels to(Surface());
  for (int64_t row = 0; row < rows; ++row) {
    std::memcpy(to.Row(static_cast<int>(toY + row)) + toX, copied.data() + row * columns,
                static_cast<size_t>(columns) * sizeof(uint32_t));
  }
}

void CairoDeviceContext::CopyThroughCairo(int x, int y, int width, int height, CairoDeviceContext& source,
                                          int sourceX, int sourceY) {
  int64_t fromX = sourceX, fromY = sourceY, toX = x, toY = y, columns = width, rows = height;
  const SurfaceExtent from = source.Extent();
  const SurfaceExtent to = Extent();
  if (!ClipCopyAxis(fromX, toX, columns, from.width, to.width) ||
      !ClipCopyAxis(fromY, toY, rows, from.height, to.height)) {
    return;
  }
  // Called only once something is left to copy, and for both sides, as cairo reads one surface and
  // writes the other.
  BeginCairoDrawing();
  source.BeginCairoDrawing();
  {
    ContextHandle cr(cairo_create(Surface()));
    // The source operator replaces the target's pixels instead of blending with them.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    // The offset places the source's origin on the target: copying from column 5 to column 20 puts
    // the origin at 15, so that source column 5 lands on 20.
    cairo_set_source_surface(cr.get(), source.Surface(), static_cast<double>(toX - fromX),
                             static_cast<double>(toY - fromY));
    cairo_rectangle(cr.get(), static_cast<double>(toX), static_cast<double>(toY), static_cast<double>(columns),
                    static_cast<double>(rows));
    cairo_fill(cr.get());
  }
  // The cairo context is gone by now, so the flush comes after all of its drawing.
  EndCairoDrawing();
}

int CairoDeviceContext::GetTextWidth(const std::string& text) {
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(m_objects->FontOf(m_font), DrawableUtf8(text).c_str(), &extents);
  // The advance, unlike the inked width, counts blanks at the ends, so texts set one after another
  // keep their spacing.
  return static_cast<int>(std::lround(extents.x_advance));
}

void CairoDeviceContext::TextOutAt(int x, int y, const std::string& text) {
  cairo_scaled_font_t* font = m_objects->FontOf(m_font);
  const std::string drawable = DrawableUtf8(text);
  cairo_font_extents_t fontExtents;
  cairo_scaled_font_extents(font, &fontExtents);
  // Ascent and descent are rounded separately so that the baseline falls on a whole pixel: 11.6
  // and 3.4 give 12 and 3, a cell of 15.
  const auto ascent = static_cast<int>(std::lround(fontExtents.ascent));
  const auto cellHeight = ascent + static_cast<int>(std::lround(fontExtents.descent));
  const int cellWidth = GetTextWidth(text);

  // Text far off the surface is skipped before it can overflow cairo's
  // fixed-point coordinates.
  cairo_surface_t* surface = Surface();
  // A generous margin, height plus width on each side, so glyphs that reach beyond their cell are
  // not lost: a cell 16 high and 100 wide is still drawn at x = -116 and skipped at -117.
  const int64_t reach = int64_t{cellHeight} + cellWidth;
  const SurfaceExtent extent = Extent();
  if (int64_t{x} + reach < 0 || int64_t{y} + reach < 0 || x - reach > extent.width || y - reach > extent.height) {
    return;
  }

  if (m_bkMode == BackgroundMode::kOpaque) {
    // The background has to be filled before BeginCairoDrawing, which closes the pixel target;
    // filled later, it would cover the text.
    Pixels().FillRect(x, y, cellWidth, cellHeight, PixelOf(m_bkColor));
  }
  BeginCairoDrawing();
  {
    ContextHandle cr(cairo_create(surface));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);  // the default text colour, never changed
    cairo_set_scaled_font(cr.get(), font);
    // Cairo places text by its baseline while y is the top of the cell: with y = 40 and an ascent
    // of 12 the baseline is at 52.
    cairo_move_to(cr.get(), x, y + ascent);
    cairo_show_text(cr.get(), drawable.c_str());
  }
  EndCairoDrawing();
}

}  // namespace mirabo
