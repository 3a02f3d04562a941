#pragma once

#include <cstdint>

namespace mirabo::test {

// A pixel buffer's 0xFFBBGGRR as cairo's 0x00RRGGBB, to compare the two.
constexpr uint32_t RgbOfBufferPixel(uint32_t stored) {
  return (stored & 0xFF) << 16 | (stored & 0xFF00) | (stored >> 16 & 0xFF);
}

}  // namespace mirabo::test
