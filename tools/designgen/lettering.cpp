// The saver's name in slanted satin letters over a drop shadow, underlined with
// a swash and set with stars.

#include <string_view>

#include "fill.h"
#include "letterforms.h"
#include "polyline.h"
#include "sample_designs.h"
#include "satin.h"
#include "shapes.h"

namespace mirabo::designgen {

namespace {

enum Thread : int32_t {
  kShadowGrey = 92,
  kFirstPart = 59,
  kSecondPart = 63,
  kSwashGold = 53,
  kStarYellow = 37,
};

constexpr std::string_view kWord = "MiraboKun";
// Index of the K, so the colour changes after the six letters of "Mirabo".
constexpr size_t kSecondPartStart = 6;  // "Kun" in its own colour
constexpr double kLetterGap = 18;
constexpr double kSlant = 0.2;
constexpr Vec2 kShadowOffset{7, -7};

struct PlacedGlyph {
  Glyph glyph;
  Transform place;
};

// Adds up the advances first so the word can be centred on x = 0. Starting the sum at minus one
// gap cancels the gap after the last letter: 862 units of letters and eight gaps of 18 give 1006,
// so the first letter starts at x = -503.
std::vector<PlacedGlyph> Layout() {
  double width = -kLetterGap;
  for (const char letter : kWord) width += GlyphFor(letter).advance + kLetterGap;
  std::vector<PlacedGlyph> placed;
  double x = -width / 2;
  for (const char letter : kWord) {
    const Glyph glyph = GlyphFor(letter);
    // The move comes before the shear, so the slant pivots on y = 0, half an x-height above the
    // baseline: baselines at -50 shift 10 units left, cap tops at 100 shift 20 right.
    placed.push_back({glyph, Transform::ShearX(kSlant).After(Transform::Translate({x, -kXHeight / 2}))});
    x += glyph.advance + kLetterGap;
  }
  return placed;
}

void SewGlyph(Stitcher& s, const PlacedGlyph& placed, Vec2 offset, double spacing) {
  // The offset is applied after the shear, so the shadow shifts by exactly (7, -7) whatever the
  // slant.
  const Transform place = Transform::Translate(offset).After(placed.place);
  for (const Polyline& stroke : placed.glyph.strokes) SatinAlong(s, place(stroke), kStrokeWidth, {spacing, false});
}

}  // namespace

std::vector<uint8_t> BuildLettering() {
  const std::vector<PlacedGlyph> word = Layout();

  Stitcher s(kShadowGrey);
  // The whole shadow goes down before the letters, so that no letter is covered by its neighbour's
  // shadow.
  for (const PlacedGlyph& placed : word) SewGlyph(s, placed, kShadowOffset, 4);

  s.ChangeThread(kFirstPart);
  for (size_t i = 0; i < word.size(); ++i) {
    if (i == kSecondPartStart) s.ChangeThread(kSecondPart);
    SewGlyph(s, word[i], {}, 3);
  }

  s.ChangeThread(kSwashGold);
  const Polyline swash = BezierPath({-525, -55}, {{-545, -95}, {-515, -115}, {-470, -105},
                                                   {-250, -70}, {0, -150}, {250, -112},
                                                   {420, -90}, {560, -125}, {535, -60},
                                                   {520, -25}, {470, -40}, {485, -75}});
  Satin(s, RailsAlong(swash, [](double t) { return 3 + 19 * Sin(kPi * t); }), {3.5, true});

  s.ChangeThread(kStarYellow);
  for (const PlacedGlyph& placed : word) {
    // Only the centre goes through the slant, so the star itself stays upright.
    for (const Vec2 dot : placed.glyph.dots) Fill(s, {Star(placed.place(dot), 20, 9, 0)}, {Degrees(80), 2.5, 20});
  }
  const Vec2 stars[] = {{-475, 125}, {-420, 150}, {425, 140}, {495, 100}};
  for (const Vec2 at : stars) Fill(s, {Star(at, 24, 10, Degrees(10))}, {Degrees(80), 2.5, 20});
  return s.Finish();
}

}  // namespace mirabo::designgen
