#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/colorref.h"

namespace mirabo {

// A drawing object made by a device context: pen, brush, font or bitmap. The
// code that creates one selects it, selects the previous object back and
// deletes it within one drawing call.
struct DrawingObject {
  enum class Kind : uint8_t { kNone, kPen, kBrush, kFont, kBitmap };
  Kind kind = Kind::kNone;
  uint32_t id = 0;

  bool IsNone() const { return kind == Kind::kNone; }
  friend bool operator==(const DrawingObject&, const DrawingObject&) = default;
};

// What a font is asked for; zero means the default for every number.
struct FontDescription {
  int height = 0;  // negative: character height in pixels
  int weight = 0;  // 700 is bold
  bool italic = false;
  uint8_t charSet = 0;  // 0: ANSI
  std::string faceName;
};

inline constexpr int kFontWeightBold = 700;

enum class BackgroundMode { kTransparent, kOpaque };

// The resolution of a screen without a setting of its own: 96 pixels per inch.
inline constexpr int kStandardLogPixels = 96;

// Where the saver draws: a window's client area, or a memory surface made for
// copying a bitmap. Drawing objects are selected into it the way the Windows
// drawing interface does it, so every backend behaves alike. (Method names
// steer clear of the Windows headers' A/W macros.)
class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual DrawingObject CreateSolidPen(int width, COLORREF color) = 0;
  virtual DrawingObject CreateSolidBrush(COLORREF color) = 0;
  virtual DrawingObject CreateFontObject(const FontDescription& font) = 0;
  // A bitmap of the program's resources; none when it does not exist.
  virtual DrawingObject LoadBitmapResource(int resourceId) = 0;
  // Selects an object and returns the one of the same kind it replaces (at
  // first the context's own).
  virtual DrawingObject SelectObject(DrawingObject object) = 0;
  // Must not be selected anywhere any more.
  virtual void DeleteObject(DrawingObject object) = 0;

  // A line from the current position to (x, y), without its last pixel, in
  // the selected pen; (x, y) becomes the current position.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;

  virtual void SetBrushOrigin(int x, int y) = 0;
  // Fills the rectangle with the selected brush.
  virtual void PatBlt(int x, int y, int width, int height) = 0;

  // A memory context for a bitmap, to be copied from with BitBlt.
  virtual std::unique_ptr<DeviceContext> CreateCompatibleDC() = 0;
  // Copies width x height pixels from (sourceX, sourceY) of `source`.
  virtual void BitBlt(int x, int y, int width, int height, DeviceContext& source, int sourceX, int sourceY) = 0;

  // Logical pixels per inch vertically; kStandardLogPixels where the
  // platform knows of no other.
  virtual int GetLogPixelsY() = 0;
  virtual void SetBkMode(BackgroundMode mode) = 0;
  virtual void SetBkColor(COLORREF color) = 0;
  // Text with (x, y) as the top-left corner of its cell; in opaque mode the
  // cell is filled with the background colour first. The text is UTF-8.
  virtual void TextOutAt(int x, int y, const std::string& text) = 0;
  // How wide TextOutAt would draw the text in the selected font, in pixels.
  virtual int GetTextWidth(const std::string& text) = 0;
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
