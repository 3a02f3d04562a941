// A daisy-like flower: two rings of petals on a seeded centre, with a curved
// stem and two-tone leaves.

#include <algorithm>
#include <cmath>

#include "fill.h"
#include "polyline.h"
#include "running_stitch.h"
#include "sample_designs.h"
#include "satin.h"
#include "shapes.h"

namespace mirabo::designgen {

namespace {

enum Thread : int32_t {
  kStemGreen = 67,
  kLeafGreen = 45,
  kVeinGreen = 62,
  kPetalPink = 9,
  kPetalLine = 39,
  kInnerPetal = 63,
  kCentreYellow = 37,
  kSeedBrown = 52,
};

constexpr Vec2 kHead{0, 200};
constexpr int kPetals = 8;

Petal OuterPetal(int i) {
  const double angle = Degrees(90 + 360.0 * i / kPetals);
  return {kHead + Polar(30, angle), angle, 270, 185, Petal::Tip::kRounded};
}

Petal InnerPetal(int i) {
  const double angle = Degrees(90 + 360.0 * (i + 0.5) / kPetals);
  return {kHead + Polar(25, angle), angle, 160, 105, Petal::Tip::kRounded};
}

// One half of a leaf, midrib to edge, with stitches slanting toward the tip as
// a hand-sewn leaf has them.
Rails LeafHalf(const Petal& leaf, int side) {
  const Polyline edge = leaf.Side(side, 60);
  Rails rails;
  for (size_t i = 0; i < edge.size(); ++i) {
    const double t = double(i) / double(edge.size() - 1);
    rails.left.push_back(leaf.Axis(t));
    rails.right.push_back(PointAt(edge, std::min(1.0, t + 0.12)));
  }
  return rails;
}

}  // namespace

std::vector<uint8_t> BuildFlower() {
  // The stem starts just under the rim of the lowest petal.
  const Polyline stem = CubicBezier(kHead + Vec2{0, -285}, {20, -220}, {-60, -380}, {-40, -560}, 40);
  const Petal leaves[] = {
      {PointAt(stem, 0.28), Degrees(25), 240, 110},
      {PointAt(stem, 0.6), Degrees(160), 220, 100},
  };

  Stitcher s(kStemGreen);
  Satin(s, RailsAlong(Reversed(stem), [](double t) { return 14 + 8 * t; }), {3.5, true});
  for (const Petal& leaf : leaves) Satin(s, LeafHalf(leaf, +1), {3.5, false});

  s.ChangeThread(kLeafGreen);
  for (const Petal& leaf : leaves) Satin(s, LeafHalf(leaf, -1), {3.5, false});

  s.ChangeThread(kVeinGreen);
  for (const Petal& leaf : leaves) {
    Satin(s, RailsAlong({leaf.Axis(0.02), leaf.Axis(0.85)}, [](double t) { return 6 * (1 - t) + 1; }), {3, false});
  }

  s.ChangeThread(kPetalPink);
  for (int i = 0; i < kPetals; ++i) Fill(s, {OuterPetal(i).Outline()}, {OuterPetal(i).angle, 2.5, 28});

  s.ChangeThread(kPetalLine);
  for (int i = 0; i < kPetals; ++i) {
    const Petal petal = OuterPetal(i);
    RunAlong(s, petal.Outline(), 12);
    RunAlong(s, {petal.Axis(0.25), petal.Axis(0.7)}, 12);
  }

  s.ChangeThread(kInnerPetal);
  for (int i = 0; i < kPetals; ++i) {
    const Petal petal = InnerPetal(i);
    Satin(s, {petal.Side(+1), petal.Side(-1)}, {4, true});
  }

  s.ChangeThread(kCentreYellow);
  Fill(s, {Circle(kHead, 62)}, {Degrees(45), 2.5, 24});

  s.ChangeThread(kSeedBrown);
  // Seeds on a sunflower spiral: the golden angle packs them evenly.
  for (int n = 1; n <= 34; ++n) {
    SatinDot(s, kHead + Polar(9.5 * std::sqrt(double(n)), n * Degrees(137.508)), 4.5);
  }
  return s.Finish();
}

}  // namespace mirabo::designgen
