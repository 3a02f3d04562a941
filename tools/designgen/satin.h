#pragma once

#include <functional>

#include "polyline.h"
#include "stitcher.h"

namespace mirabo::designgen {

// The two edges of a satin column, paired point by point: the column's
// stitches cross from one to the other.
struct Rails {
  Polyline left;
  Polyline right;
};

// Edges either side of a centre line; width(t) gives the column's width at
// fraction t of the way along. A closed centre line gives a ring.
Rails RailsAlong(const Polyline& centre, const std::function<double(double)>& width);
Rails RailsAlong(const Polyline& centre, double width);
// A column with `edge` as its left side, reaching `width(t)` to its right: a
// border just inside a clockwise outline.
Rails RailsBeside(const Polyline& edge, const std::function<double(double)>& width);
Rails Transformed(const Transform& transform, const Rails& rails);
// The line halfway between the rails.
Polyline Middle(const Rails& rails);

struct SatinStyle {
  double spacing = 4;      // along the longer edge, between stitches on one side
  bool underlay = false;   // a running stitch up the middle first, so wide columns lie flat
};

// Zigzags between the rails from their first points to their last (with an
// underlay: runs up the middle first and zigzags back).
void Satin(Stitcher& stitcher, const Rails& rails, const SatinStyle& style = {});
void SatinAlong(Stitcher& stitcher, const Polyline& centre, double width, const SatinStyle& style = {});

// A small solid round dot, sewn bottom to top.
void SatinDot(Stitcher& stitcher, Vec2 centre, double radius, double spacing = 3);

}  // namespace mirabo::designgen
