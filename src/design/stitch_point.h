#pragma once

#include <cstdint>

namespace mirabo {

// Attribute codes of a normalised point list. Any other value is an escape
// carried over with its own code and treated like a jump when drawn.
enum StitchAttribute : uint8_t {
  kAttrStitch = 0,
  kAttrColorChange = 1,
  kAttrJump = 2,
  kAttrEnd = 255,
};

// Capacity of the raw and the display buffer, end marker or end entry included.
inline constexpr int kPointCapacity = 64000;

// The end marker that closes a list as read from a file: the end code's bytes.
inline constexpr int32_t kEndMarkerX = 128;
inline constexpr int32_t kEndMarkerY = 16;

// One point of a design. y is declared before x; the accessors take x first.
class CStitchPoint {
 public:
  void SetPoint(int32_t x, int32_t y, uint8_t attribute) {
    this->x = x;
    this->y = y;
    this->attribute = attribute;
  }
  void GetPoint(int32_t& x, int32_t& y, uint8_t& attribute) const {
    x = this->x;
    y = this->y;
    attribute = this->attribute;
  }

  int32_t y;
  int32_t x;
  uint8_t attribute;
};

}  // namespace mirabo
