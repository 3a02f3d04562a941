// A mandala: rings of petals around a gold centre, framed by scallops.

#include "fill.h"
#include "polyline.h"
#include "sample_designs.h"
#include "satin.h"
#include "shapes.h"

namespace mirabo::designgen {

namespace {

enum Thread : int32_t {
  kPetalTeal = 27,
  kLineNavy = 12,
  kDropGreen = 48,
  kInnerCoral = 32,
  kGold = 37,
  kScallopPurple = 59,
};

constexpr int kInnerPetals = 8;
constexpr int kOuterPetals = 12;
constexpr int kScallops = 24;
constexpr double kBandRadius = 160;
constexpr double kScallopRadius = 425;

// Angle of spoke i, counted anticlockwise from straight up; turn shifts it by a fraction of a
// step. With 12 spokes, i = 0 gives 90 degrees, or 105 with a turn of 0.5.
double Spoke(int i, int count, double turn = 0) { return Degrees(90 + 360.0 * (i + turn) / count); }

Petal OuterPetal(int i) { return {Polar(kBandRadius + 5, Spoke(i, kOuterPetals)), Spoke(i, kOuterPetals), 230, 150}; }

}  // namespace

std::vector<uint8_t> BuildRosette() {
  Stitcher s(kPetalTeal);
  for (int i = 0; i < kOuterPetals; ++i) Fill(s, {OuterPetal(i).Outline()}, {Spoke(i, kOuterPetals), 2.7, 40});

  s.ChangeThread(kLineNavy);
  // Outlines wait until all the petals are filled, so no neighbour's fill covers them.
  for (int i = 0; i < kOuterPetals; ++i) SatinAlong(s, OuterPetal(i).Outline(), 8, {6, false});
  // Covers radii 153 to 167, hiding the petal bases at 165.
  SatinAlong(s, Circle({}, kBandRadius, 120), 14, {4, false});

  s.ChangeThread(kDropGreen);
  for (int i = 0; i < kOuterPetals; ++i) {
    const Petal drop{Polar(kBandRadius + 45, Spoke(i, kOuterPetals)), Spoke(i, kOuterPetals), 120, 50};
    Satin(s, {drop.Side(+1), drop.Side(-1)}, {4, false});
  }

  s.ChangeThread(kInnerCoral);
  for (int i = 0; i < kInnerPetals; ++i) {
    // Spans radii 45 to 150, just inside the navy ring, with its base under the gold centre sewn
    // next.
    const Petal petal{Polar(45, Spoke(i, kInnerPetals, 0.5)), Spoke(i, kInnerPetals, 0.5), 105, 80, Petal::Tip::kRounded};
    Satin(s, {petal.Side(+1), petal.Side(-1)}, {4, true});
  }

  s.ChangeThread(kGold);
  Fill(s, {Circle({}, 50)}, {Degrees(30), 2.5, 24});
  for (int i = 0; i < kOuterPetals; ++i) {
    // Half a step round falls in the gaps between the outer petals.
    const double between = Spoke(i, kOuterPetals, 0.5);
    SatinDot(s, Polar(330, between), 12);
    SatinDot(s, Polar(370, between), 7);
  }

  s.ChangeThread(kScallopPurple);
  const double halfStep = kPi / kScallops;
  for (int i = 0; i < kScallops; ++i) {
    const double mid = Spoke(i, kScallops);
    const Vec2 centre = Polar(kScallopRadius, mid);
    // Half the distance between neighbouring centres, about 55.5, so the circles of adjacent
    // scallops just touch.
    const double radius = kScallopRadius * Sin(halfStep);
    // Each scallop bulges outward between two neighbouring points of the ring.
    SatinAlong(s, Arc(centre, radius, radius, mid - kPi / 2, mid + kPi / 2, 32), 14, {5, false});
    SatinDot(s, Polar(kScallopRadius + radius + 22, mid), 6);
  }
  return s.Finish();
}

}  // namespace mirabo::designgen
