/*
 * A rectangle whose right and bottom edges lie just past its last pixels.
 */
#pragma once

namespace mirabo {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace mirabo
