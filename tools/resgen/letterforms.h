#pragma once

#include <vector>

#include "vec2.h"

namespace mirabo::resgen {

// A rounded monoline alphabet for the logo lettering, drawn as centre lines
// in letter units: baseline at y = 0 (y up), x-height 100, cap height 140.
// Stroked kStrokeWidth wide with round ends, the ink starts at x = 0.
inline constexpr double kStrokeWidth = 16;

struct Letterform {
  std::vector<Polyline> strokes;
  double inkWidth = 0;  // where the next letter's spacing starts
};

// The letters the lettering needs; any other character is a word space.
Letterform LetterformFor(char letter);

}  // namespace mirabo::resgen
