// The message box's picture: its layout, the OK button's hit test, the keys
// that close it, and its drawing at a scale.
#include "backends/cairo/message_box_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace mirabo {
namespace {

// A pixel of an RGB24 image, 0xRRGGBB.
uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

SurfaceHandle Drawn(const MessageBoxPicture& picture, int scale) {
  SurfaceHandle surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.Width() * scale, picture.Height() * scale));
  ContextHandle cr(cairo_create(surface.get()));
  picture.Draw(cr.get(), scale);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr.get(), &matrix);
  EXPECT_EQ(matrix.xx, 1) << "the scale stays inside the drawing";
  cairo_surface_flush(surface.get());
  return surface;
}

// 16 pixels of margin all round, 32 for the sign and a margin after it, 300
// at least for the text; the button 88 by 28, centred, a margin above the
// bottom edge.
TEST(MessageBoxPictureTest, TheLayoutLeavesRoomForTheSignTheTextAndTheButton) {
  const MessageBoxPicture plain("A line", MessageIcon::kNone);
  const MessageBoxPicture signed_("A line", MessageIcon::kError);
  const MessageBoxPicture warned("A line", MessageIcon::kWarning);
  EXPECT_EQ(plain.Width(), 16 + 300 + 16);
  EXPECT_EQ(signed_.Width(), 16 + 32 + 16 + 300 + 16);
  EXPECT_EQ(warned.Width(), signed_.Width()) << "every icon gets the sign";
  EXPECT_EQ(signed_.Height(), 16 + 32 + 16 + 28 + 16) << "the sign is taller than one line";
  EXPECT_LT(plain.Height(), signed_.Height());
  for (const MessageBoxPicture* picture : {&plain, &signed_}) {
    const Rect button = picture->OkButton();
    EXPECT_EQ(button.Width(), 88);
    EXPECT_EQ(button.Height(), 28);
    EXPECT_EQ(button.left, (picture->Width() - 88) / 2);
    EXPECT_EQ(button.bottom, picture->Height() - 16);
  }
}

TEST(MessageBoxPictureTest, EachLineAddsItsHeightAndTheWidestLineSetsTheWidth) {
  const MessageBoxPicture one("a", MessageIcon::kNone);
  const MessageBoxPicture two("a\nb", MessageIcon::kNone);
  const MessageBoxPicture three("a\nb\n", MessageIcon::kNone);  // a closing newline is an empty line
  const int line = two.Height() - one.Height();
  EXPECT_GT(line, 10);
  EXPECT_EQ(three.Height() - two.Height(), line);
  EXPECT_EQ(three.Width(), one.Width());

  const MessageBoxPicture wide(std::string(80, 'W') + "\nshort", MessageIcon::kNone);
  EXPECT_GT(wide.Width(), one.Width());
  EXPECT_EQ(wide.OkButton().left, (wide.Width() - 88) / 2);
  EXPECT_EQ(MessageBoxPicture("short\n" + std::string(80, 'W'), MessageIcon::kNone).Width(), wide.Width());
}

// Whether any pixel of the rectangle is black: drawn text.
bool HasText(cairo_surface_t* surface, const Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (PixelAt(surface, x, y) == 0) return true;
    }
  }
  return false;
}

// A stray byte is drawn as U+FFFD: cairo, given it, would stop drawing and
// leave the box without its button.
TEST(MessageBoxPictureTest, IllFormedTextIsDrawnLikeAnyOther) {
  const MessageBoxPicture broken("file \xFF\xFE.vxf", MessageIcon::kError);
  const SurfaceHandle drawn = Drawn(broken, 1);
  const Rect b = broken.OkButton();
  EXPECT_TRUE(HasText(drawn.get(), {64, 16, broken.Width(), b.top})) << "the text";
  EXPECT_TRUE(HasText(drawn.get(), {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1})) << "the button's label";
}

TEST(MessageBoxPictureTest, OnlyPointsInsideTheButtonHitIt) {
  const MessageBoxPicture picture("A line", MessageIcon::kNone);
  const Rect b = picture.OkButton();
  const std::pair<double, double> inside[] = {
      {b.left, b.top}, {b.right - 1, b.bottom - 1}, {b.right - 0.5, b.top + 3}, {(b.left + b.right) / 2.0, b.top + 14}};
  const std::pair<double, double> outside[] = {
      {b.left - 1, b.top}, {b.left - 0.25, b.top + 5}, {b.right, b.top},         {b.left, b.bottom},
      {b.left, b.top - 1}, {0, 0},                     {b.right + 60, b.top + 5}};
  for (const auto& [x, y] : inside) EXPECT_TRUE(picture.OnOkButton(x, y)) << x << "," << y;
  for (const auto& [x, y] : outside) EXPECT_FALSE(picture.OnOkButton(x, y)) << x << "," << y;
}

// Key symbols as X and xkbcommon number them.
TEST(MessageBoxPictureTest, ReturnEnterEscapeAndSpaceClose) {
  const std::pair<uint32_t, bool> keys[] = {
      {0xFF0D, true},  {0xFF8D, true},  {0xFF1B, true},  {0x0020, true},   // Return, keypad Enter, Escape, space
      {0x0061, false}, {0x000D, false}, {0xFF09, false}, {0xFF80, false},  // a, carriage return, Tab, keypad space
      {0xFFE1, false}, {0x001B, false}, {0, false},                        // Shift, the escape character
  };
  for (const auto& [key, closes] : keys) EXPECT_EQ(KeyClosesMessageBox(key), closes) << std::hex << key;
}

// The same picture at twice the pixels: the face everywhere the text and
// the button leave free, the sign's disc, and the button's one-pixel frame
// two pixels wide.
TEST(MessageBoxPictureTest, AtScaleTwoEveryPartTakesTwiceThePixels) {
  const MessageBoxPicture picture("A line", MessageIcon::kError);
  const Rect b = picture.OkButton();
  const SurfaceHandle one = Drawn(picture, 1);
  const SurfaceHandle two = Drawn(picture, 2);
  constexpr uint32_t kFrame = 0x3359B3;  // 0.2, 0.35, 0.7
  constexpr uint32_t kButtonFace = 0xE6E6E6;
  constexpr uint32_t kSignRed = 0xCC1919;
  EXPECT_EQ(PixelAt(one.get(), picture.Width() - 1, picture.Height() - 1), kMessageBoxFace);
  EXPECT_EQ(PixelAt(two.get(), 2 * picture.Width() - 1, 2 * picture.Height() - 1), kMessageBoxFace);
  // Beside the cross's arms, inside the disc of 16 pixels' radius about (32, 32).
  EXPECT_EQ(PixelAt(one.get(), 32, 20), kSignRed);
  EXPECT_EQ(PixelAt(two.get(), 64, 40), kSignRed);
  EXPECT_EQ(PixelAt(two.get(), 2 * 47, 64), kSignRed) << "the disc's edge at twice the radius";
  EXPECT_EQ(PixelAt(two.get(), 2 * 49, 64), kMessageBoxFace);

  const int y = b.top + 3;
  EXPECT_EQ(PixelAt(one.get(), b.left, y), kFrame);
  EXPECT_EQ(PixelAt(one.get(), b.left + 1, y), kButtonFace);
  EXPECT_EQ(PixelAt(two.get(), 2 * b.left, 2 * y), kFrame);
  EXPECT_EQ(PixelAt(two.get(), 2 * b.left + 1, 2 * y), kFrame);
  EXPECT_EQ(PixelAt(two.get(), 2 * b.left + 2, 2 * y), kButtonFace);
  EXPECT_EQ(PixelAt(two.get(), 2 * b.right - 1, 2 * y), kFrame);
  EXPECT_EQ(PixelAt(two.get(), 2 * b.right, 2 * y), kMessageBoxFace);
  EXPECT_EQ(PixelAt(two.get(), 2 * b.left + 4, 2 * b.bottom - 1), kFrame);
}

}  // namespace
}  // namespace mirabo
