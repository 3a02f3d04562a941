/*
 * Turns an image of straight-alpha ARGB pixels into the bytes of a PNG file by copying it,
 * premultiplied, into a cairo surface that cairo then encodes into a vector.
 */
#include "png_file.h"

#include <cairo.h>

#include <stdexcept>

namespace mirabo::resgen {
namespace {

// Cairo hands over the file in pieces, so each call adds to the vector that `closure` points at.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(closure);
  bytes.insert(bytes.end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Cairo keeps colours multiplied by alpha, rounded to the nearest.
uint32_t Premultiplied(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  // Adding 127 before the division does the rounding: channel 200 at alpha 128 gives 25727 / 255 =
  // 100.
  const auto scale = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | scale(argb >> 16 & 0xFF) << 16 | scale(argb >> 8 & 0xFF) << 8 | scale(argb & 0xFF);
}

}  // namespace

std::vector<uint8_t> EncodePngFile(const AlphaImage& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    // Rows are found by cairo's stride in bytes, which may exceed four times the width.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
    for (int x = 0; x < image.width; ++x) {
      row[x] = Premultiplied(image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                                          static_cast<size_t>(x)]);
    }
  }
  // Cairo must be told that the pixels were changed behind its back.
  cairo_surface_mark_dirty(surface);
  std::vector<uint8_t> bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, Append, &bytes);
  // Destroyed before the status is tested, so the throw does not leak the surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

}  // namespace mirabo::resgen
