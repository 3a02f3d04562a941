#pragma once

#include <cstdint>
#include <string>

#include "platform/colorref.h"

namespace mirabo {

// What a font is asked for; zero means the default for every number.
struct FontDescription {
  int height = 0;  // negative: character height in pixels
  int weight = 0;  // 700 is bold
  bool italic = false;
  uint8_t charSet = 0;  // 0: ANSI
  std::string faceName;

  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

inline constexpr int kFontWeightBold = 700;

// The resolution of a screen without a setting of its own: 96 pixels per inch.
inline constexpr int kStandardLogPixels = 96;

// Where the saver draws: a window's client area. Each call says all it
// draws, by value, and leaves nothing behind in the context, so a backend
// needs no objects to select and no current position. (Method names steer
// clear of the Windows headers' A/W macros.)
class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  // Fills the rectangle with the colour.
  virtual void FillSolidRect(int x, int y, int width, int height, COLORREF color) = 0;
  // A line of a solid pen `width` pixels wide (0 draws as 1) from (x0, y0) to
  // (x1, y1), without its last pixel.
  virtual void DrawLine(int x0, int y0, int x1, int y1, int width, COLORREF color) = 0;
  // Black UTF-8 text in `font` with (x, y) as the top-left corner of its
  // cell, the cell filled with `cellColor` first.
  virtual void DrawTextCell(int x, int y, const std::string& text, const FontDescription& font,
                            COLORREF cellColor) = 0;
  // How wide DrawTextCell would draw the text in `font`, in pixels.
  virtual int MeasureTextWidth(const std::string& text, const FontDescription& font) = 0;
  // Copies the top-left width x height pixels of a bitmap of the program's
  // resources with their top-left corner at (x, y); nothing when the program
  // has no such bitmap.
  virtual void DrawBitmapResource(int resourceId, int x, int y, int width, int height) = 0;
  // Logical pixels per inch vertically; kStandardLogPixels where the
  // platform knows of no other.
  virtual int GetLogPixelsY() = 0;
};

// The Windows MulDiv: a * b / c rounded to the nearest integer.
inline int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = int64_t{a} * b;
  const int64_t half = (c < 0 ? -int64_t{c} : c) / 2;
  const int64_t rounded = ((product < 0) != (c < 0)) ? (product - half) / c : (product + half) / c;
  return static_cast<int>(rounded);
}

}  // namespace mirabo
