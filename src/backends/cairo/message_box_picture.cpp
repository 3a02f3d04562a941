/*
 * Lays out and draws the contents of a message box. The constructor splits the text, picks a face
 * and measures once; drawing and hit testing then use the stored layout, so the button that is
 * drawn is the one that is clicked. Everything is in the box's own pixels, and Draw alone applies
 * the scale. Points given to OnOkButton must therefore be divided by that scale first.
 */
#include "backends/cairo/message_box_picture.h"

#include <algorithm>
#include <cmath>

#include "backends/cairo/covering_face.h"
#include "backends/cairo/utf8_text.h"

namespace mirabo {

namespace {

constexpr double kFontSize = 14;
constexpr int kMargin = 16;
constexpr int kSignSize = 32;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kMinimumTextWidth = 300;  // room for the title in a window manager's frame
constexpr char kButtonLabel[] = "OK";

// The key symbols that close a box.
constexpr uint32_t kKeyReturn = 0xFF0D;
constexpr uint32_t kKeyKeypadEnter = 0xFF8D;
constexpr uint32_t kKeyEscape = 0xFF1B;
constexpr uint32_t kKeySpace = 0x0020;

std::vector<std::string> SplitLines(const std::string& text) {
  // Starting with one empty line means that an empty text still has a line. "a\n" gives two lines,
  // the second one empty.
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void SetSource(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

}  // namespace

bool KeyClosesMessageBox(uint32_t keySymbol) {
  return keySymbol == kKeyReturn || keySymbol == kKeyKeypadEnter || keySymbol == kKeyEscape || keySymbol == kKeySpace;
}

// Measure needs the lines, the face and the sign, so it runs after they are set. The button's
// label joins the text in the search for a face because it is drawn in the same one.
MessageBoxPicture::MessageBoxPicture(const std::string& text, MessageIcon icon)
    : m_lines(SplitLines(DrawableUtf8(text))),
      m_face(FaceCovering(DrawableUtf8(text) + kButtonLabel)),
      m_sign(icon != MessageIcon::kNone) {
  Measure();
}

Rect MessageBoxPicture::OkButton() const {
  return {m_buttonLeft, m_buttonTop, m_buttonLeft + kButtonWidth, m_buttonTop + kButtonHeight};
}

bool MessageBoxPicture::OnOkButton(double x, double y) const {
  const Rect button = OkButton();
  // With the button's left edge at 122, x from 122 up to but not including 210 is a hit.
  return x >= button.left && x < button.right && y >= button.top && y < button.bottom;
}

void MessageBoxPicture::SetFont(cairo_t* cr) const {
  cairo_set_font_face(cr, m_face.get());
  cairo_set_font_size(cr, kFontSize);
}

void MessageBoxPicture::Measure() {
  // Cairo measures text through a context, and a context needs a surface; nothing is drawn on this
  // one.
  SurfaceHandle scratch(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
  ContextHandle cr(cairo_create(scratch.get()));
  SetFont(cr.get());
  cairo_font_extents_t font;
  cairo_font_extents(cr.get(), &font);
  m_ascent = font.ascent;
  // Rounded up so that lines are whole pixels apart and the text height below is a whole number.
  m_lineHeight = std::ceil(font.height);
  double widest = kMinimumTextWidth;
  for (const std::string& line : m_lines) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr.get(), line.c_str(), &extents);
    widest = std::max(widest, extents.x_advance);
  }
  // With a sign the text starts at 16 + 32 + 16 = 64, without one at 16. Short text then makes the
  // box 380 or 332 wide, and the button starts at 146 or 122.
  m_textLeft = kMargin + (m_sign ? kSignSize + kMargin : 0);
  m_width = m_textLeft + static_cast<int>(std::ceil(widest)) + kMargin;
  const int textHeight = static_cast<int>(m_lineHeight * static_cast<double>(m_lines.size()));
  m_buttonTop = kMargin + std::max(textHeight, m_sign ? kSignSize : 0) + kMargin;
  m_height = m_buttonTop + kButtonHeight + kMargin;
  m_buttonLeft = (m_width - kButtonWidth) / 2;
}

void MessageBoxPicture::Draw(cairo_t* cr, double scale) const {
  // The caller's scale, font and colour come back with the restore at the end.
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  SetSource(cr, kMessageBoxFace);
  // Paint fills the whole clip area, so a target larger than the box gets the face colour beyond
  // its edges too.
  cairo_paint(cr);
  if (m_sign) DrawErrorSign(cr);

  // DrawOkButton relies on this font for its label as well.
  SetFont(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (size_t i = 0; i < m_lines.size(); ++i) {
    cairo_move_to(cr, m_textLeft, kMargin + m_ascent + m_lineHeight * static_cast<double>(i));
    cairo_show_text(cr, m_lines[i].c_str());
  }
  DrawOkButton(cr);
  cairo_restore(cr);
}

// A red disc with a white cross.
void MessageBoxPicture::DrawErrorSign(cairo_t* cr) const {
  const double centre = kMargin + kSignSize / 2.0;
  cairo_arc(cr, centre, centre, kSignSize / 2.0, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
  cairo_fill(cr);
  const double arm = kSignSize / 5.0;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3.5);
  // The fill above has used up the disc's path, so the stroke draws the two arms of the cross and
  // no outline.
  cairo_move_to(cr, centre - arm, centre - arm);
  cairo_line_to(cr, centre + arm, centre + arm);
  cairo_move_to(cr, centre + arm, centre - arm);
  cairo_line_to(cr, centre - arm, centre + arm);
  cairo_stroke(cr);
}

// A framed face with its label in the middle; the frame runs along the
// button's outermost pixels.
void MessageBoxPicture::DrawOkButton(cairo_t* cr) const {
  cairo_set_line_width(cr, 1);
  // A line one pixel wide reaches half a pixel to each side of its path. At scale 1, a path at
  // 122.5 fills column 122 exactly, where one at 122 would blur over two columns.
  cairo_rectangle(cr, m_buttonLeft + 0.5, m_buttonTop + 0.5, kButtonWidth - 1, kButtonHeight - 1);
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
  // The path is preserved because the stroke draws the frame along it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.2, 0.35, 0.7);
  cairo_stroke(cr);
  cairo_text_extents_t label;
  cairo_text_extents(cr, kButtonLabel, &label);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, m_buttonLeft + (kButtonWidth - label.x_advance) / 2,
                m_buttonTop + (kButtonHeight - m_lineHeight) / 2 + m_ascent);
  cairo_show_text(cr, kButtonLabel);
}

}  // namespace mirabo
