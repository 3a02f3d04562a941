#pragma once

#include <cstdint>

#include "backends/pixels/bmp_image.h"
#include "coverage_mask.h"

namespace mirabo::resgen {

// A picture painted layer by layer; colours are 0xRRGGBB.
class Canvas {
 public:
  Canvas(int width, int height, uint32_t background);

  // Blends the colour in as far as the mask covers each pixel.
  void Paint(const CoverageMask& mask, uint32_t color);
  // A one-pixel outline `inset` pixels inside the edge.
  void Frame(int inset, uint32_t color);

  CoverageMask BlankMask() const { return {m_image.width, m_image.height}; }
  const BmpImage& Image() const { return m_image; }

 private:
  uint32_t& At(int x, int y) {
    return m_image.pixels[static_cast<size_t>(y) * static_cast<size_t>(m_image.width) + static_cast<size_t>(x)];
  }

  BmpImage m_image;
};

}  // namespace mirabo::resgen
