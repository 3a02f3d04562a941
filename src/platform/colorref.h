#pragma once

#include <cstdint>

namespace mirabo {

// A screen colour as 0x00BBGGRR; thread colours carry 0x02 in the high byte
// (palette-relative), which drawing treats like the plain colour.
using COLORREF = uint32_t;

constexpr COLORREF MakePaletteRgb(uint8_t red, uint8_t green, uint8_t blue) {
  return 0x02000000u | (static_cast<COLORREF>(blue) << 16) | (static_cast<COLORREF>(green) << 8) | red;
}
constexpr uint8_t RedOf(COLORREF color) { return static_cast<uint8_t>(color & 0xFF); }
constexpr uint8_t GreenOf(COLORREF color) { return static_cast<uint8_t>((color >> 8) & 0xFF); }
constexpr uint8_t BlueOf(COLORREF color) { return static_cast<uint8_t>((color >> 16) & 0xFF); }

}  // namespace mirabo
