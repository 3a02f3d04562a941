#pragma once

#include <string>
#include <vector>

#include "vec2.h"

namespace mirabo::resgen {

// How a line of lettering is set in pixels.
struct LetteringStyle {
  double pixelsPerUnit = 0.14;
  double tracking = 22;  // letter units between the ink of neighbours
  double slant = 0;      // x shift per unit of height, for an oblique
};

// The text's centre lines in pixels (y down), its baseline starting at `origin`.
std::vector<Polyline> SetLettering(const std::string& text, Vec2 origin, const LetteringStyle& style);

// The width in pixels the text's ink takes.
double LetteringWidth(const std::string& text, const LetteringStyle& style);

// The stroke width in pixels.
double LetteringStrokeWidth(const LetteringStyle& style);

}  // namespace mirabo::resgen
