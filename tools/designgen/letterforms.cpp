#include "letterforms.h"

#include "polyline.h"
#include "shapes.h"

namespace mirabo::designgen {

namespace {

// Centre lines sit half a stroke inside the letter's box.
constexpr double kIn = kStrokeWidth / 2;
constexpr double kCapMWidth = 140;
constexpr double kBowlRadius = kXHeight / 2 - kIn;

Polyline Line(Vec2 from, Vec2 to) { return {from, to}; }

// A round bowl one x-height across, its left edge at `left`.
Polyline Bowl(double left) { return Circle({left + kXHeight / 2, kXHeight / 2}, kBowlRadius, 64); }

// The arch of n (or, flipped, the cup of u), from stem to stem.
Polyline Arch(double centreY, double from, double to) {
  return Arc({kXHeight / 2, centreY}, kBowlRadius, kBowlRadius, from, to, 24);
}

}  // namespace

Glyph GlyphFor(char letter) {
  const double right = kXHeight - kIn;  // the right stem of a bowl-wide letter
  switch (letter) {
    case 'M':
    {
      // The diagonals start a little inside the stems so their square ends
      // stay under the cap line.
      const Vec2 vertex{kCapMWidth / 2, 40};
      const double rightStem = kCapMWidth - kIn;
      return {{Line({kIn, 0}, {kIn, kCapHeight}), Line({kIn + 4, kCapHeight - 8}, vertex),
               Line(vertex, {rightStem - 4, kCapHeight - 8}), Line({rightStem, kCapHeight}, {rightStem, 0})},
              {},
              kCapMWidth};
    }
    case 'i':
      return {{Line({kIn, 0}, {kIn, kXHeight})}, {{kIn, kXHeight + 32}}, kStrokeWidth};
    case 'r':
      return {{Line({kIn, 0}, {kIn, kXHeight}), CubicBezier({kIn, 65}, {18, 92}, {45, 102}, {76, 92}, 24)}, {}, 82};
    case 'a':
      return {{Bowl(0), Line({right, kXHeight}, {right, 0})}, {}, kXHeight};
    case 'b':
      return {{Line({kIn, kCapHeight}, {kIn, 0}), Bowl(0)}, {}, kXHeight};
    case 'o':
      return {{Bowl(0)}, {}, kXHeight};
    case 'K':
      return {{Line({kIn, 0}, {kIn, kCapHeight}), Line({108, kCapHeight}, {kIn + 8, 58}), Line({46, 86}, {112, 0})},
              {},
              118};
    case 'u': {
      Polyline cup = Line({kIn, kXHeight}, {kIn, kXHeight / 2});
      Append(cup, Arch(kXHeight / 2, kPi, 2 * kPi));
      Append(cup, Line({right, kXHeight / 2}, {right, kXHeight}));
      return {{cup, Line({right, kXHeight}, {right, 0})}, {}, kXHeight};
    }
    case 'n': {
      Polyline arch = Arch(kXHeight / 2, kPi, 0);
      Append(arch, Line({right, kXHeight / 2}, {right, 0}));
      return {{Line({kIn, 0}, {kIn, kXHeight}), arch}, {}, kXHeight};
    }
    default:
      return {{}, {}, kXHeight / 2};
  }
}

}  // namespace mirabo::designgen
