#include "backends/pixels/wide_line_rule.h"

#include <algorithm>
#include <cmath>

#include "backends/pixels/pen_reach.h"

namespace mirabo {

namespace {

// Products of two 33-bit differences, and their sums, need more than 64 bits.
__extension__ typedef __int128 Wide;

// The sign of a number, -1, 0 or 1.
int SignOf(Wide value) { return (value > 0) - (value < 0); }

// A centre exactly on the outline, `sx` and `sy` the signs of the way from
// the pen's nearest point to it.
bool TieIsIn(int sx, int sy, bool onBand) { return sx < 0 || (sx == 0 && sy < 0 && onBand); }

// The row's span of pixels from a pixel inside it towards `direction`: the
// last pixel inside, or `limit` itself once it is reached inside.
template <typename Covers>
int64_t SpanEnd(const Covers& covers, int64_t inside, int direction, int64_t limit) {
  int64_t in = inside;
  int64_t out = 0;
  for (int64_t step = 1;; step *= 2) {
    int64_t probe = in + direction * step;
    if (direction < 0 ? probe <= limit : probe >= limit) {
      if (covers(limit)) return limit;
      out = limit;
      break;
    }
    if (!covers(probe)) {
      out = probe;
      break;
    }
    in = probe;
  }
  while (out - in > 1 || in - out > 1) {
    const int64_t middle = in + (out - in) / 2;
    (covers(middle) ? in : out) = middle;
  }
  return in;
}

}  // namespace

bool WidePenCovers(int64_t x, int64_t y, int x0, int y0, int x1, int y1, int width) {
  const Wide dx = Wide{x1} - x0;
  const Wide dy = Wide{y1} - y0;
  const Wide ax = Wide{x} - x0;
  const Wide ay = Wide{y} - y0;
  const Wide lengthSquared = dx * dx + dy * dy;
  const Wide along = ax * dx + ay * dy;
  const Wide widthSquared = Wide{width} * width;
  // Compared as 4 d^2 against width^2, so half a pixel needs no fraction.
  const auto byDistance = [&](Wide fourDistanceSquared, Wide reachSquared, int sx, int sy, bool onBand) {
    if (fourDistanceSquared != reachSquared) return fourDistanceSquared < reachSquared;
    return TieIsIn(sx, sy, onBand);
  };
  if (lengthSquared == 0 || along < 0) {
    return byDistance(4 * (ax * ax + ay * ay), widthSquared, SignOf(ax), SignOf(ay), false);
  }
  if (along > lengthSquared) {
    const Wide bx = Wide{x} - x1;
    const Wide by = Wide{y} - y1;
    return byDistance(4 * (bx * bx + by * by), widthSquared, SignOf(bx), SignOf(by), false);
  }
  // Within the band: d = |cross| / length. A cross this large is out of
  // reach of any pen we measure, and its square would not fit.
  const Wide cross = ax * dy - ay * dx;
  constexpr Wide kFarCross = Wide{1} << 60;
  if (cross > kFarCross || cross < -kFarCross) return false;
  // The way from the segment to the centre is cross * (dy, -dx).
  return byDistance(4 * cross * cross, widthSquared * lengthSquared, SignOf(cross * dy), SignOf(-cross * dx), true);
}

void DrawWideLineRule(PixelTarget& pixels, int x0, int y0, int x1, int y1, int width, uint32_t pixel) {
  const PenReach reach = ReachOfPen(x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, width,
                                    SurfaceExtent{pixels.Width(), pixels.Height()});
  if (SettledByReach(reach, width)) {
    DrawSettledLine(pixels, reach, x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, width, pixel);
    return;
  }
  const int64_t reachRows = width / 2 + 1;
  const int64_t top = std::max<int64_t>(0, int64_t{std::min(y0, y1)} - reachRows);
  const int64_t bottom = std::min<int64_t>(pixels.Height(), int64_t{std::max(y0, y1)} + reachRows + 1);
  for (int64_t y = top; y < bottom; ++y) {
    const auto covers = [&](int64_t x) { return WidePenCovers(x, y, x0, y0, x1, y1, width); };
    // Where the row comes nearest the segment; the nearest pixel is one of
    // the two either side.
    double nearest = 0;
    if (y0 == y1) {
      nearest = std::clamp<double>(0, std::min(x0, x1), std::max(x0, x1));
    } else if (y >= std::min(y0, y1) && y <= std::max(y0, y1)) {
      nearest = x0 + static_cast<double>(y - y0) * (static_cast<double>(x1) - x0) / (static_cast<double>(y1) - y0);
    } else {
      nearest = std::abs(y - y0) < std::abs(y - y1) ? x0 : x1;
    }
    const auto start = static_cast<int64_t>(std::floor(nearest));
    int64_t inside = start - 1;
    while (inside <= start + 2 && !covers(inside)) ++inside;
    if (inside > start + 2) continue;
    const int64_t first = inside < 0 ? 0 : SpanEnd(covers, inside, -1, 0);
    const int64_t right = pixels.Width() - 1;
    const int64_t last = inside > right ? right : SpanEnd(covers, inside, 1, right);
    if (first <= last) {
      pixels.FillRect(static_cast<int>(first), static_cast<int>(y), static_cast<int>(last - first + 1), 1, pixel);
    }
  }
}

}  // namespace mirabo
