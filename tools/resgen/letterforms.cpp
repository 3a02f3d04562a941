#include "letterforms.h"

#include "curves.h"

namespace mirabo::resgen {

namespace {

// Centre lines end half a stroke inside the ink, so round ends finish flush.
constexpr double kIn = kStrokeWidth / 2;
constexpr double kXTop = 100 - kIn;
constexpr double kCapTop = 140 - kIn;
constexpr double kAscenderTop = 146 - kIn;
constexpr double kDescenderBottom = -44 + kIn;
constexpr double kBowlRadiusX = 34;
constexpr double kBowlRadiusY = 50 - kIn;

Polyline Line(Vec2 from, Vec2 to) { return {from, to}; }

// The round bowl of o, a and b, its left ink edge at `left`.
Polyline Bowl(double left) { return Ellipse({left + kIn + kBowlRadiusX, 50}, kBowlRadiusX, kBowlRadiusY); }

constexpr double kBowlWidth = 2 * (kBowlRadiusX + kIn);

}  // namespace

Letterform LetterformFor(char letter) {
  const double bowlStem = kBowlWidth - kIn;  // the stem on a bowl's right
  switch (letter) {
    case 'A': {
      const Vec2 apex{56, kCapTop};
      const Vec2 left{kIn, kIn};
      const Vec2 right{112 - kIn, kIn};
      // The bar sits where the legs are this far up, and stops at their centre lines.
      const double barY = 52;
      const double reach = (barY - kIn) / (kCapTop - kIn) * (apex.x - left.x);
      return {{Line(left, apex), Line(apex, right), Line({left.x + reach, barY}, {right.x - reach, barY})}, 112};
    }
    case 'H':
      return {{Line({kIn, kIn}, {kIn, kCapTop}), Line({96 - kIn, kIn}, {96 - kIn, kCapTop}),
               Line({kIn, 74}, {96 - kIn, 74})},
              96};
    case 'a':
      return {{Bowl(0), Line({bowlStem, kXTop}, {bowlStem, kIn})}, kBowlWidth};
    case 'b':
      return {{Line({kIn, kAscenderTop}, {kIn, kIn}), Bowl(0)}, kBowlWidth};
    case 'l':
      return {{Line({kIn, kAscenderTop}, {kIn, kIn})}, kStrokeWidth};
    case 'o':
      return {{Bowl(0)}, kBowlWidth};
    case 'r':
      // The shoulder leaves the stem halfway up and ends in a short terminal.
      return {{Line({kIn, kXTop}, {kIn, kIn}),
               CubicPath({kIn, 52}, {{kIn, 80}, {24, kXTop}, {44, kXTop}, {51, kXTop}, {55, 89}, {57, 86}})},
              57 + kIn};
    case 's':
      return {{CubicPath({66, 80}, {{60, 89}, {50, kXTop}, {38, kXTop},
                                    {20, kXTop}, {10, 83}, {10, 71},
                                    {10, 57}, {24, 53}, {38, 50},
                                    {54, 47}, {68, 42}, {68, 28},
                                    {68, 15}, {56, kIn}, {38, kIn},
                                    {24, kIn}, {12, 13}, {kIn, 22}})},
              68 + kIn};
    case 'w': {
      const double top = kXTop;
      return {{Polyline{{kIn, top}, {29, kIn}, {52, top - 10}, {75, kIn}, {104 - kIn, top}}}, 104};
    }
    case 'y': {
      // A v whose right arm runs on into the descender.
      const Vec2 vertex{46, kIn};
      const Vec2 right{92 - kIn, kXTop};
      const double runOn = (vertex.y - kDescenderBottom) / (right.y - vertex.y);
      const Vec2 tail = vertex - runOn * (right - vertex);
      return {{Line({kIn, kXTop}, vertex), Line(right, tail)}, 92};
    }
    default:
      return {{}, 40};
  }
}

}  // namespace mirabo::resgen
