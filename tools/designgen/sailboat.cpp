// A sailing boat on rolling waves under the sun, with gulls overhead.

#include "fill.h"
#include "polyline.h"
#include "running_stitch.h"
#include "sample_designs.h"
#include "satin.h"
#include "shapes.h"

namespace mirabo::designgen {

namespace {

enum Thread : int32_t {
  kSunOrange = 71,
  kFarSea = 27,
  kHullBrown = 52,
  kMainSailRed = 33,
  kJibYellow = 73,
  kWoodDark = 14,
  kNearSea = 61,
  kGullGrey = 91,
};

constexpr Vec2 kSun{-300, 290};
// The mast, the flag and the mast edges of both sails follow this value, while the sails' outer
// corners are fixed numbers, so changing it alters the sails' shape too.
constexpr double kMastX = 20;

Polyline Wave(double y, double amplitude, double phase) {
  Polyline line;
  for (int i = 0; i <= 120; ++i) {
    // 121 points 8 units apart, from -480 to 480; one full wave takes about 503 units, as 80 times
    // 2 pi.
    const double x = -480 + 960.0 * i / 120;
    line.push_back({x, y + amplitude * Sin(x / 80 + phase)});
  }
  return line;
}

// Thickest mid-way, fading to a point at each end.
double WaveWidth(double t) { return 4 + 20 * Sin(kPi * t); }

Polyline Hull() {
  return BezierPath({-245, -55}, {{-160, -55}, {100, -55}, {265, -45},
                                  {230, -100}, {190, -140}, {150, -150},
                                  {50, -152}, {-100, -152}, {-180, -150},
                                  {-210, -130}, {-235, -90}, {-245, -55}},
                    24);
}

Polyline MainSail() {
  return BezierPath({kMastX - 12, 320}, {{kMastX - 12, 200}, {kMastX - 12, 60}, {kMastX - 12, -25},
                                         {-80, -25}, {-150, -25}, {-215, -25},
                                         {-150, 60}, {-60, 200}, {kMastX - 12, 320}},
                    24);
}

Polyline Jib() {
  return BezierPath({kMastX + 12, 290}, {{110, 200}, {190, 70}, {235, -30},
                                         {170, -30}, {100, -30}, {kMastX + 12, -30},
                                         {kMastX + 12, 80}, {kMastX + 12, 200}, {kMastX + 12, 290}},
                    24);
}

// Repeats its first point to close the outline; the edge at kMastX is later covered by the mast.
Polyline Flag() { return {{kMastX, 335}, {kMastX + 75, 355}, {kMastX, 380}, {kMastX, 335}}; }

// A gull seen from afar: two wing arcs meeting at the body.
void Gull(Stitcher& s, Vec2 at, double span) {
  const double half = span / 2;
  const Polyline left = CubicBezier(at + Vec2{-half, 4}, at + Vec2{-half * 0.6, half * 0.5}, at + Vec2{-half * 0.2, half * 0.4}, at, 16);
  const Polyline right = CubicBezier(at, at + Vec2{half * 0.2, half * 0.4}, at + Vec2{half * 0.6, half * 0.5}, at + Vec2{half, 4}, 16);
  // The left wing widens from 2 to 7 towards the body and the right one narrows from 7 to 2, so
  // they match where they meet.
  Satin(s, RailsAlong(left, [](double t) { return 2 + 5 * t; }), {2.5, false});
  Satin(s, RailsAlong(right, [](double t) { return 7 - 5 * t; }), {2.5, false});
}

}  // namespace

// Sews from back to front, since later stitches lie over earlier ones: the hull hides part of the
// far waves, the mast stands in the gap between the sails, and the near waves overlap the hull's
// bottom edge.
std::vector<uint8_t> BuildSailboat() {
  Stitcher s(kSunOrange);
  Fill(s, {Circle(kSun, 70)}, {Degrees(20), 2.5, 28});
  for (int i = 0; i < 12; ++i) {
    const double angle = Degrees(15 + 30 * i);
    // Rays begin 18 units clear of the disc and taper from 14 to 3.
    Satin(s, RailsAlong({kSun + Polar(88, angle), kSun + Polar(135, angle)}, [](double t) { return 14 - 11 * t; }), {3, false});
  }

  s.ChangeThread(kFarSea);
  for (int i = 0; i < 2; ++i) Satin(s, RailsAlong(Wave(-95 - 35 * i, 10, 1.3 * i), WaveWidth), {4, false});

  s.ChangeThread(kHullBrown);
  Fill(s, {Hull()}, {0, 2.5, 35});

  s.ChangeThread(kMainSailRed);
  Fill(s, {MainSail()}, {Degrees(90), 2.5, 38});
  Fill(s, {Flag()}, {Degrees(90), 2.5, 25});

  s.ChangeThread(kJibYellow);
  Fill(s, {Jib()}, {Degrees(90), 2.5, 38});

  s.ChangeThread(kWoodDark);
  SatinAlong(s, {{kMastX, -50}, {kMastX, 385}}, 12, {4, true});
  SatinAlong(s, {{kMastX - 6, -30}, {-222, -30}}, 8, {4, false});
  SatinAlong(s, {{-250, -52}, {268, -42}}, 10, {4, false});
  for (const double y : {-88.0, -120.0}) {
    // Each end moves inwards with depth to follow the hull's sides: at y = -120 the line runs from
    // -202 to 177.5.
    SatinAlong(s, {{-228 - (y + 55) * 0.4, y}, {236 + (y + 55) * 0.9, y}}, 4, {3, false});
  }
  // Ends 95% of the way to the mainsail's mast edge at x = 8, so both lines lean together: from x
  // = -150 the top lands at 0.1.
  for (const double x : {-150.0, -80.0}) RunAlong(s, {{x, -25}, {x + (kMastX - 12 - x) * 0.95, 300}}, 20);

  s.ChangeThread(kNearSea);
  for (int i = 0; i < 4; ++i) Satin(s, RailsAlong(Wave(-165 - 45 * i, 12, 2.1 * i + 0.7), WaveWidth), {4, false});

  s.ChangeThread(kGullGrey);
  Gull(s, {-120, 330}, 70);
  Gull(s, {-50, 385}, 54);
  Gull(s, {300, 250}, 62);
  return s.Finish();
}

}  // namespace mirabo::designgen
