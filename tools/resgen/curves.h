#pragma once

#include "vec2.h"

namespace mirabo::resgen {

// Curves flattened into short straight pieces. Only + and * are used, so the
// points come out the same on every machine and the committed resources can
// be checked byte for byte.

// Appends the cubic's points after `from` (which the polyline already ends with).
void AppendCubic(Polyline& line, Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, int pieces = 16);

// A polyline through cubic pieces: the start point, then (control1, control2,
// end) for each piece.
Polyline CubicPath(Vec2 start, const std::vector<Vec2>& controlsAndEnds, int piecesEach = 16);

// A closed ellipse from four cubic quarters, starting at the top.
Polyline Ellipse(Vec2 centre, double radiusX, double radiusY, int piecesPerQuarter = 12);

}  // namespace mirabo::resgen
