#include "logo.h"

#include <cmath>

#include "canvas.h"
#include "curves.h"
#include "lettering.h"

namespace mirabo::resgen {

namespace {

constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kNavy = 0x1F3A66;
constexpr uint32_t kRose = 0xB8305A;
constexpr uint32_t kSteel = 0x7A8494;
constexpr uint32_t kBlush = 0xE9C3CF;

// The needle lies along its axis from the point up to the head.
struct Needle {
  Vec2 point;
  Vec2 head;
  double halfWidth;

  double Length() const { return mirabo::Length(head - point); }
  // A point given along the axis (from the point) and across it.
  Vec2 At(double along, double across) const {
    const double length = Length();
    const Vec2 axis = (1.0 / length) * (head - point);
    const Vec2 normal{-axis.y, axis.x};
    return point + along * axis + across * normal;
  }
};

constexpr Needle kNeedle{{13, 63}, {43, 11}, 1.9};
constexpr double kEyeStart = 5;   // from the head end
constexpr double kEyeLength = 6.5;
constexpr double kEyeHalfWidth = 0.75;

// The outline: a long taper to the point, a round head, the eye as a hole.
std::vector<Polyline> NeedleOutline(const Needle& needle) {
  const double length = needle.Length();
  const double w = needle.halfWidth;
  const double taper = length * 0.3;
  Polyline body{needle.At(0, 0)};
  AppendCubic(body, body.back(), needle.At(taper * 0.5, w * 0.7), needle.At(taper, w), needle.At(taper, w), 8);
  body.push_back(needle.At(length - w, w));
  // The head: a half ellipse around the end of the axis.
  AppendCubic(body, body.back(), needle.At(length, w), needle.At(length, -w), needle.At(length - w, -w), 8);
  body.push_back(needle.At(taper, -w));
  AppendCubic(body, body.back(), needle.At(taper, -w), needle.At(taper * 0.5, -w * 0.7), needle.At(0, 0), 8);
  body.pop_back();  // the ring closes itself

  const double eyeTop = length - kEyeStart;
  const double eyeBottom = eyeTop - kEyeLength;
  const double e = kEyeHalfWidth;
  Polyline eye{needle.At(eyeBottom + e, e)};
  AppendCubic(eye, eye.back(), needle.At(eyeBottom, e), needle.At(eyeBottom, -e), needle.At(eyeBottom + e, -e), 6);
  eye.push_back(needle.At(eyeTop - e, -e));
  AppendCubic(eye, eye.back(), needle.At(eyeTop, -e), needle.At(eyeTop, e), needle.At(eyeTop - e, e), 6);
  eye.pop_back();
  return {body, eye};
}

// Where the thread runs through the eye.
Vec2 EyeCentre(const Needle& needle) { return needle.At(needle.Length() - kEyeStart - kEyeLength / 2, 0); }

}  // namespace

BmpImage DrawLogo() {
  Canvas canvas(kLogoWidth, kLogoHeight, kPaper);

  const LetteringStyle style{0.13, 16, 0};
  const double stroke = LetteringStrokeWidth(style);
  // The lettering is centred in the room right of the emblem.
  const double roomLeft = 52;
  const double roomRight = kLogoWidth - 6;
  const double textLeft = roomLeft + (roomRight - roomLeft - LetteringWidth("Harrowby", style)) / 2;

  // The thread: a short end by the eye, the long end looping around the
  // needle and running off under the lettering as a row of stitches.
  const Vec2 eye = EyeCentre(kNeedle);
  const Polyline threadLoop = CubicPath(eye + Vec2{-6, -3}, {{eye.x - 3, eye.y - 1}, {eye.x - 1, eye.y}, eye,
                                                             {eye.x + 9, eye.y + 2}, {44, 30}, {34, 42},
                                                             {26, 52}, {8, 52}, {10, 44},
                                                             {12, 38}, {30, 44}, {36, 52},
                                                             {41, 59}, {46, 66}, {54, 66}});
  CoverageMask thread = canvas.BlankMask();
  thread.StrokePolyline(threadLoop, 1.4);
  canvas.Paint(thread, kRose);

  CoverageMask needle = canvas.BlankMask();
  needle.FillPolygons(NeedleOutline(kNeedle));
  canvas.Paint(needle, kSteel);

  // Running stitches: dashes along the line the thread ends on.
  CoverageMask stitches = canvas.BlankMask();
  for (double x = 58; x + 4 <= 162; x += 7) stitches.StrokeSegment({x, 66}, {x + 4, 66}, 1.4);
  canvas.Paint(stitches, kRose);

  CoverageMask upper = canvas.BlankMask();
  for (const Polyline& line : SetLettering("Harrowby", {textLeft, 30}, style)) upper.StrokePolyline(line, stroke);
  canvas.Paint(upper, kNavy);

  CoverageMask lower = canvas.BlankMask();
  for (const Polyline& line : SetLettering("Albarosa", {textLeft, 57}, style)) lower.StrokePolyline(line, stroke);
  canvas.Paint(lower, kRose);

  canvas.Frame(0, kNavy);
  canvas.Frame(2, kBlush);
  return canvas.Image();
}

std::vector<uint8_t> LogoBmpFile() { return EncodeBmp(DrawLogo()); }

}  // namespace mirabo::resgen
