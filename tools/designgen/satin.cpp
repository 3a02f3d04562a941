#include "satin.h"

#include <algorithm>
#include <cmath>

#include "polyline.h"
#include "running_stitch.h"
#include "shapes.h"

namespace mirabo::designgen {

namespace {

// Fine enough that width changes and curves look smooth.
constexpr double kRailResolution = 3;

// The point pair at distance u along the column, as measured by `progress`.
void PairAt(const Rails& rails, const std::vector<double>& progress, double u, Vec2& left, Vec2& right) {
  const auto upper = std::upper_bound(progress.begin(), progress.end(), u);
  if (upper == progress.end()) {
    left = rails.left[progress.size() - 1];
    right = rails.right[progress.size() - 1];
    return;
  }
  const size_t i = std::max<size_t>(1, static_cast<size_t>(upper - progress.begin()));
  const double span = progress[i] - progress[i - 1];
  const double t = span > 0 ? (u - progress[i - 1]) / span : 0;
  left = Lerp(rails.left[i - 1], rails.left[i], t);
  right = Lerp(rails.right[i - 1], rails.right[i], t);
}

}  // namespace

Rails RailsAlong(const Polyline& centre, const std::function<double(double)>& width) {
  const Polyline line = Densified(centre, kRailResolution);
  const bool closed = IsClosed(line);
  const size_t n = line.size();
  const double total = PathLength(line);
  Rails rails;
  double travelled = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) travelled += Distance(line[i - 1], line[i]);
    // Tangent from the neighbours either side; a ring wraps round.
    Vec2 before = line[i > 0 ? i - 1 : (closed ? n - 2 : 0)];
    Vec2 after = line[i + 1 < n ? i + 1 : (closed ? 1 : n - 1)];
    const Vec2 normal = Perp(Normalized(after - before));
    const double half = 0.5 * width(total > 0 ? travelled / total : 0);
    rails.left.push_back(line[i] + normal * half);
    rails.right.push_back(line[i] - normal * half);
  }
  return rails;
}

Rails RailsBeside(const Polyline& edge, const std::function<double(double)>& width) {
  Rails rails = RailsAlong(edge, [&width](double t) { return 2 * width(t); });
  // A column twice as wide centred on the edge: its middle is the edge itself.
  for (size_t i = 0; i < rails.left.size(); ++i) rails.left[i] = Lerp(rails.left[i], rails.right[i], 0.5);
  return rails;
}

Rails Transformed(const Transform& transform, const Rails& rails) {
  return {transform(rails.left), transform(rails.right)};
}

Polyline Middle(const Rails& rails) {
  Polyline middle;
  for (size_t i = 0; i < std::min(rails.left.size(), rails.right.size()); ++i) {
    middle.push_back(Lerp(rails.left[i], rails.right[i], 0.5));
  }
  return middle;
}

Rails RailsAlong(const Polyline& centre, double width) {
  return RailsAlong(centre, [width](double) { return width; });
}

void Satin(Stitcher& stitcher, const Rails& rails, const SatinStyle& style) {
  const size_t n = std::min(rails.left.size(), rails.right.size());
  if (n == 0) return;
  // Progress counts the faster-moving edge, so the outside of a curve gets
  // no gaps.
  std::vector<double> progress(n, 0.0);
  for (size_t i = 1; i < n; ++i) {
    progress[i] = progress[i - 1] + std::max(Distance(rails.left[i - 1], rails.left[i]),
                                             Distance(rails.right[i - 1], rails.right[i]));
  }
  const double total = progress.back();
  const int count = std::max(1, static_cast<int>(std::lround(total / style.spacing)));

  if (style.underlay) RunAlong(stitcher, Middle(rails), 20);
  for (int k = 0; k <= count; ++k) {
    const int step = style.underlay ? count - k : k;
    Vec2 left;
    Vec2 right;
    PairAt(rails, progress, total * step / count, left, right);
    if (k == 0) stitcher.TravelTo(left);
    stitcher.StitchTo(left);
    stitcher.StitchTo(right);
  }
}

void SatinAlong(Stitcher& stitcher, const Polyline& centre, double width, const SatinStyle& style) {
  Satin(stitcher, RailsAlong(centre, width), style);
}

void SatinDot(Stitcher& stitcher, Vec2 centre, double radius, double spacing) {
  // Both halves run from the bottom to the top, so the stitches lie level.
  Rails rails{Arc(centre, radius, radius, -kPi / 2, -3 * kPi / 2, 24), Arc(centre, radius, radius, -kPi / 2, kPi / 2, 24)};
  Satin(stitcher, rails, {spacing, false});
}

}  // namespace mirabo::designgen
