// A monarch-like butterfly: filled wings with black veins and borders dotted
// white, a segmented body and clubbed antennae.

#include <algorithm>
#include <cmath>
#include <span>

#include "fill.h"
#include "polyline.h"
#include "running_stitch.h"
#include "sample_designs.h"
#include "satin.h"
#include "shapes.h"

namespace mirabo::designgen {

namespace {

enum Thread : int32_t {
  kWingOrange = 4,
  kBlack = 1,
  kSpotWhite = 2,
  kBodyBrown = 14,
  kStripeGold = 53,
};

// The right-hand wings, clockwise from the root; the left ones are mirrored.
Polyline UpperWing() {
  // The last point repeats the start, which closes the outline.
  return BezierPath({14, 70}, {{90, 250}, {300, 420}, {450, 370},
                               {500, 350}, {490, 250}, {440, 200},
                               {400, 150}, {340, 60}, {290, 25},
                               {220, -5}, {90, 10}, {14, 40},
                               {14, 50}, {14, 60}, {14, 70}});
}

Polyline LowerWing() {
  return BezierPath({14, 20}, {{150, 30}, {330, 10}, {360, -100},
                               {390, -200}, {300, -310}, {200, -330},
                               {120, -350}, {60, -270}, {30, -170},
                               {20, -110}, {14, -40}, {14, 20}});
}

// Veins fan out from the root to the outline at these fractions of its length.
constexpr double kUpperVeins[] = {0.22, 0.36, 0.5, 0.63, 0.76};
// Each fraction becomes one vein tip through PointAt, so adding a value adds a vein to both lower
// wings.
constexpr double kLowerVeins[] = {0.17, 0.33, 0.49, 0.65};

constexpr Vec2 kAbdomenTop{0, 25};
// The abdomen runs from y = 25 down to y = -270. The gold stripes divide by this length to find
// their place along it.
constexpr double kAbdomenLength = 295;

// Plump just below the thorax, tapering to the tail.
double AbdomenWidth(double t) { return 10 + 30 * Sin(kPi * (0.25 + 0.75 * t)); }

// Wider along the outer margin than at the root.
double BorderWidth(double t) { return 10 + 24 * std::sqrt(std::max(0.0, Sin(kPi * t))); }

void Veins(Stitcher& s, const Polyline& wing, std::span<const double> at, Vec2 root, const Transform& side) {
  for (const double t : at) {
    const Vec2 tip = PointAt(wing, t);
    // A gentle bow, as veins have.
    const Vec2 bend = Lerp(root, tip, 0.5) + Perp(Normalized(tip - root)) * 18;
    // The curve is mirrored before its rails are made; the width falls from 7 at the root to 4 at
    // the tip.
    Satin(s, RailsAlong(side(CubicBezier(root, bend, bend, tip, 24)), [](double u) { return 7 - 3 * u; }), {8, false});
  }
}

// Places dots evenly along the centre line of the wing's border, both ends included. The count
// must be at least 2, because the spacing divides by count - 1.
void Spots(Stitcher& s, const Polyline& wing, double from, double to, int count, const Transform& side) {
  const Polyline middle = Middle(RailsBeside(wing, BorderWidth));
  for (int i = 0; i < count; ++i) {
    // For 13 dots from 0.2 to 0.7, dot 6 lands at 0.2 + 0.5 * 6 / 12 = 0.45.
    const double t = from + (to - from) * i / (count - 1);
    SatinDot(s, side(PointAt(middle, t)), i % 2 == 0 ? 6.5 : 4.5);
  }
}

}  // namespace

std::vector<uint8_t> BuildButterfly() {
  const Transform sides[] = {Transform{}, Transform::MirrorX()};
  const Polyline upper = UpperWing();
  const Polyline lower = LowerWing();

  Stitcher s(kWingOrange);
  for (const Transform& side : sides) {
    // Fill takes an angle rather than a transform, so the mirrored wing needs the opposite sign:
    // rows at 55 degrees on one side and -55 on the other.
    const double mirror = side.Flips() ? -1 : 1;
    Fill(s, {side(upper)}, {mirror * Degrees(55), 2.2, 45});
  }
  for (const Transform& side : sides) {
    const double mirror = side.Flips() ? -1 : 1;
    Fill(s, {side(lower)}, {mirror * Degrees(-50), 2.2, 45});
  }

  // Later threads lie on top of earlier ones, so the black must follow both pairs of fills, and
  // the white dots must follow the black borders they sit on.
  s.ChangeThread(kBlack);
  for (const Transform& side : sides) {
    Veins(s, upper, kUpperVeins, {20, 55}, side);
    // The rails are built on the unmirrored wing and mirrored afterwards. Mirroring the outline
    // first would reverse its clockwise direction, and with it which side of the path is which.
    Satin(s, Transformed(side, RailsBeside(upper, BorderWidth)), {4.5, false});
    Veins(s, lower, kLowerVeins, {20, 10}, side);
    Satin(s, Transformed(side, RailsBeside(lower, BorderWidth)), {4.5, false});
  }

  s.ChangeThread(kSpotWhite);
  for (const Transform& side : sides) {
    Spots(s, upper, 0.2, 0.7, 13, side);
    Spots(s, lower, 0.12, 0.75, 11, side);
  }

  s.ChangeThread(kBodyBrown);
  SatinDot(s, {0, 172}, 24);
  Satin(s, RailsAlong({{0, 150}, {0, 20}}, [](double t) { return 20 + 26 * Sin(kPi * t); }), {3, true});
  // Starts at y = 25, slightly above the thorax's lower end at y = 20, so that the two overlap
  // without a gap.
  Satin(s, RailsAlong({kAbdomenTop, kAbdomenTop - Vec2{0, kAbdomenLength}}, AbdomenWidth), {3, true});

  s.ChangeThread(kStripeGold);
  for (int i = 0; i < 6; ++i) {
    const double y = -20 - 38.0 * i;
    // Recovers the abdomen's width at this height so that each stripe spans it exactly. The first
    // stripe, at y = -20, has t = 45 / 295 = 0.15 and a half width of about 18.7; the last, at y =
    // -210, about 11.9.
    const double half = AbdomenWidth((kAbdomenTop.y - y) / kAbdomenLength) / 2;
    SatinAlong(s, {{-half, y}, {half, y}}, 5, {2.5, false});
  }

  s.ChangeThread(kBlack);
  for (const Transform& side : sides) {
    const Polyline antenna = side(CubicBezier({6, 190}, {20, 280}, {80, 350}, {130, 400}, 24));
    RunAlong(s, antenna, 14);
    RunAlong(s, Reversed(antenna), 14);
    // The club's centre lies 6 units past the tip, in the direction of the last segment. The
    // antenna is already mirrored here, so the dot needs no transform.
    SatinDot(s, antenna.back() + Normalized(antenna.back() - antenna[antenna.size() - 2]) * 6, 10);
  }
  return s.Finish();
}

}  // namespace mirabo::designgen
