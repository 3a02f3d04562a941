#pragma once

#include "vec2_geometry.h"

namespace mirabo::designgen {

// Upright letters drawn as centre lines for satin columns; baseline at y = 0,
// left edge at x = 0.
inline constexpr double kXHeight = 100;
inline constexpr double kCapHeight = 150;
inline constexpr double kStrokeWidth = 22;

struct Glyph {
  std::vector<Polyline> strokes;  // in sewing order
  std::vector<Vec2> dots;         // where a tittle goes; the lettering decides how to sew it
  double advance = 0;             // width of the letter's box
};

// The letters of our lettering sample; anything else comes back as a space.
Glyph GlyphFor(char letter);

}  // namespace mirabo::designgen
