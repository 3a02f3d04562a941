/*
 * Builds a picture up in layers over one background colour. A shape is first drawn into a mask of
 * the picture's size, as BlankMask gives, and Paint then mixes a colour into the pixels it
 * touches, so later layers cover earlier ones. Frame uses no mask and overwrites its pixels
 * outright.
 */
#include "canvas.h"

namespace mirabo::resgen {

namespace {

uint32_t Blend(uint32_t under, uint32_t over, int coverage) {
  uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>((under >> shift) & 0xFF);
    const int b = static_cast<int>((over >> shift) & 0xFF);
    constexpr int kFull = CoverageMask::kFullCoverage;
    // Half the divisor is added so the division rounds to nearest: 255 over 0 at 32 of 64 samples
    // gives (8160 + 32) / 64 = 128.
    const int mixed = (a * (kFull - coverage) + b * coverage + kFull / 2) / kFull;
    result |= static_cast<uint32_t>(mixed) << shift;
  }
  return result;
}

}  // namespace

Canvas::Canvas(int width, int height, uint32_t background)
    : m_image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height), background)} {}

void Canvas::Paint(const CoverageMask& mask, uint32_t color) {
  for (int y = 0; y < m_image.height; ++y) {
    for (int x = 0; x < m_image.width; ++x) {
      if (const int coverage = mask.Coverage(x, y); coverage > 0) At(x, y) = Blend(At(x, y), color, coverage);
    }
  }
}

void Canvas::Frame(int inset, uint32_t color) {
  const int right = m_image.width - 1 - inset;
  const int bottom = m_image.height - 1 - inset;
  for (int x = inset; x <= right; ++x) {
    At(x, inset) = color;
    At(x, bottom) = color;
  }
  for (int y = inset; y <= bottom; ++y) {
    At(inset, y) = color;
    At(right, y) = color;
  }
}

}  // namespace mirabo::resgen
