/*
 * Gathers clipped rectangles of one colour and draws them together. FillRect only stores them;
 * Send converts the colour to the visual's format, draws the batch and empties it. The visual is
 * held by reference and read at each send, the destructor's included.
 */
#include "backends/x11/x11_pixel_target.h"

#include <X11/Xutil.h>

#include "backends/cairo/surface_pixels.h"

namespace mirabo {

namespace {

// An 8-bit channel placed into a visual's channel mask.
unsigned long Channel(uint32_t value, unsigned long mask) {
  // An empty mask has no set bit for the loop below to stop at.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  int bits = 0;
  while (((mask >> (shift + bits)) & 1) != 0) ++bits;
  // With the mask 0xF800, shift is 11 and bits is 5: 255 becomes 31, then 0xF800. Masks wider than
  // 8 bits scale up instead.
  const unsigned long scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
  return (scaled << shift) & mask;
}

}  // namespace

X11PixelTarget::X11PixelTarget(Display* display, Drawable drawable, GC gc, const Visual& visual,
                               SurfaceExtent extent)
    : m_display(display), m_drawable(drawable), m_gc(gc), m_visual(visual), m_extent(extent) {}

X11PixelTarget::~X11PixelTarget() { Send(); }

bool X11PixelTarget::Suits(const Visual& visual) {
  // TrueColor has a fixed colour map, so a pixel value can be computed from the masks without
  // allocating a colour.
  return visual.c_class == TrueColor && visual.red_mask != 0 && visual.green_mask != 0 && visual.blue_mask != 0;
}

unsigned long X11PixelTarget::NativePixel(uint32_t rgb) const {
  return Channel((rgb >> 16) & 0xFF, m_visual.red_mask) | Channel((rgb >> 8) & 0xFF, m_visual.green_mask) |
         Channel(rgb & 0xFF, m_visual.blue_mask);
}

void X11PixelTarget::FillRect(int x, int y, int width, int height, uint32_t pixel) {
  // X rectangles hold 16-bit positions and sizes; windows are smaller.
  int64_t left = x, columns = width, top = y, rows = height;
  if (!ClipSpan(left, columns, m_extent.width) || !ClipSpan(top, rows, m_extent.height)) return;
  // Send paints with m_pixel, so the old batch must go before the new colour is stored. The full
  // test also keeps the index below kBatch.
  if (m_count == kBatch || (m_count > 0 && pixel != m_pixel)) Send();
  m_pixel = pixel;
  m_rectangles[m_count++] = XRectangle{static_cast<short>(left), static_cast<short>(top),
                                       static_cast<unsigned short>(columns), static_cast<unsigned short>(rows)};
}

void X11PixelTarget::Send() {
  if (m_count == 0) return;
  XSetForeground(m_display, m_gc, NativePixel(m_pixel));
  XFillRectangles(m_display, m_drawable, m_gc, m_rectangles.data(), static_cast<int>(m_count));
  m_count = 0;
}

}  // namespace mirabo
