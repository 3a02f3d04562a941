/*
 * Places letter strokes one after another along a baseline, turning letter units with y up into
 * pixels with y down. SetLettering and LetteringWidth both advance by ink width plus tracking, so
 * the two must change together.
 */
#include "lettering.h"

#include "letterforms.h"

namespace mirabo::resgen {

std::vector<Polyline> SetLettering(const std::string& text, Vec2 origin, const LetteringStyle& style) {
  std::vector<Polyline> lines;
  double penX = 0;
  for (const char letter : text) {
    const Letterform form = LetterformFor(letter);
    for (const Polyline& stroke : form.strokes) {
      Polyline placed;
      for (const Vec2 point : stroke) {
        placed.push_back({origin.x + (penX + point.x + style.slant * point.y) * style.pixelsPerUnit,
                          origin.y - point.y * style.pixelsPerUnit});
      }
      lines.push_back(std::move(placed));
    }
    penX += form.inkWidth + style.tracking;
  }
  return lines;
}

double LetteringWidth(const std::string& text, const LetteringStyle& style) {
  double width = 0;
  for (const char letter : text) width += LetterformFor(letter).inkWidth + style.tracking;
  // The tracking after the last letter is taken off: ink widths 84 and 16 with tracking 10 make
  // 110 units.
  return text.empty() ? 0 : (width - style.tracking) * style.pixelsPerUnit;
}

double LetteringStrokeWidth(const LetteringStyle& style) { return kStrokeWidth * style.pixelsPerUnit; }

}  // namespace mirabo::resgen
