/*
 * Measures, resamples, joins and transforms lines held as lists of points. PathLength and PointAt
 * work by distance travelled, not point index, and Resample leans on both to space stitches evenly
 * between corners. Densified instead keeps every input point and only adds more between them.
 */
#include "polyline.h"

#include <algorithm>
#include <cmath>

namespace mirabo::designgen {

namespace {

// Directions turning by more than this many degrees make a corner (cos 35°).
constexpr double kCornerCosine = 0.819;

}  // namespace

double PathLength(const Polyline& line) {
  double length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

bool IsClosed(const Polyline& line) { return line.size() > 2 && Distance(line.front(), line.back()) < 1e-6; }

Polyline Reversed(Polyline line) {
  std::reverse(line.begin(), line.end());
  return line;
}

Vec2 PointAt(const Polyline& line, double t) {
  if (line.empty()) return {};
  double remaining = std::clamp(t, 0.0, 1.0) * PathLength(line);
  for (size_t i = 1; i < line.size(); ++i) {
    const double segment = Distance(line[i - 1], line[i]);
    // Skips zero-length segments, which would divide by zero when remaining is 0.
    if (remaining <= segment && segment > 0) return Lerp(line[i - 1], line[i], remaining / segment);
    remaining -= segment;
  }
  // Reached when rounding leaves a little distance over, or when the points all coincide.
  return line.back();
}

// Collects points into a piece until a corner or the end, then flush cuts that piece into equal
// steps. The corner ends one piece and starts the next, so it lands in the result once. step must
// be above zero.
Polyline Resample(const Polyline& line, double step) {
  if (line.size() < 2) return line;
  Polyline result{line.front()};
  Polyline piece{line.front()};
  auto flush = [&] {
    const double length = PathLength(piece);
    // The tiny allowance stops rounding from adding a step: a length of 75 at step 25 stays at 3
    // even if the quotient comes out just above it.
    const int count = std::max(1, static_cast<int>(std::ceil(length / step - 1e-9)));
    for (int i = 1; i < count; ++i) result.push_back(PointAt(piece, double(i) / count));
    result.push_back(piece.back());
  };
  for (size_t i = 1; i < line.size(); ++i) {
    piece.push_back(line[i]);
    const bool last = i + 1 == line.size();
    if (!last) {
      const Vec2 in = Normalized(line[i] - line[i - 1]);
      const Vec2 out = Normalized(line[i + 1] - line[i]);
      if (Dot(in, out) >= kCornerCosine) continue;
    }
    flush();
    piece = {line[i]};
  }
  return result;
}

Polyline Densified(const Polyline& line, double maxSegment) {
  if (line.empty()) return line;
  Polyline result{line.front()};
  for (size_t i = 1; i < line.size(); ++i) {
    const int count = std::max(1, static_cast<int>(std::ceil(Distance(line[i - 1], line[i]) / maxSegment)));
    for (int k = 1; k <= count; ++k) result.push_back(Lerp(line[i - 1], line[i], double(k) / count));
  }
  return result;
}

void Append(Polyline& line, const Polyline& tail) {
  if (tail.empty()) return;
  const bool repeats = !line.empty() && Distance(line.back(), tail.front()) < 1e-6;
  line.insert(line.end(), tail.begin() + (repeats ? 1 : 0), tail.end());
}

Transform Transform::Rotate(double angle) {
  const double c = Cos(angle);
  const double s = Sin(angle);
  return {c, -s, s, c, {}};
}

Polyline Transform::operator()(const Polyline& line) const {
  Polyline result;
  result.reserve(line.size());
  for (const Vec2 p : line) result.push_back((*this)(p));
  return result;
}

Transform Transform::After(const Transform& first) const {
  Transform t;
  t.a = a * first.a + b * first.c;
  t.b = a * first.b + b * first.d;
  t.c = c * first.a + d * first.c;
  t.d = c * first.b + d * first.d;
  // The offset of `first` goes through this map too, as its result is this map's input.
  t.offset = (*this)(first.offset);
  return t;
}

}  // namespace mirabo::designgen
