#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backends/cairo/cairo_handles.h"
#include "platform/message_boxes.h"
#include "platform/rect.h"

namespace mirabo {

// The box's face colour, 0xRRGGBB: a window system's background for it
// before the first picture arrives.
inline constexpr uint32_t kMessageBoxFace = 0xF0F0F0;

// Whether a key closes a message box: Return, the keypad's Enter, Escape and
// space. The key is a key symbol, numbered as both X and xkbcommon number them.
bool KeyClosesMessageBox(uint32_t keySymbol);

// What a message box shows, apart from its window: the lines of the text in a
// face that covers them, an optional error sign at the left, an OK button
// centred below. Its size and the button are in the box's own pixels, which
// a HiDPI window system draws at a scale.
class MessageBoxPicture {
 public:
  MessageBoxPicture(const std::string& text, MessageIcon icon);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Rect OkButton() const;
  // A point in the box's own pixels, the left and top edges of the button
  // included, the right and bottom excluded.
  bool OnOkButton(double x, double y) const;

  // The whole box into `cr` at its origin, `scale` device pixels to one of
  // the box's: the target is at least Width() * scale by Height() * scale.
  void Draw(cairo_t* cr, double scale = 1) const;

 private:
  void SetFont(cairo_t* cr) const;
  void Measure();
  void DrawErrorSign(cairo_t* cr) const;
  void DrawOkButton(cairo_t* cr) const;

  std::vector<std::string> m_lines;
  FontFaceHandle m_face;
  bool m_sign;
  double m_ascent = 0;
  double m_lineHeight = 0;
  int m_textLeft = 0;
  int m_width = 0;
  int m_height = 0;
  int m_buttonLeft = 0;
  int m_buttonTop = 0;
};

}  // namespace mirabo
