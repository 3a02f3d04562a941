#include "backends/pixels/thin_line.h"

#include <algorithm>
#include <cstdlib>

namespace mirabo {

void DrawThinLine(PixelTarget& pixels, int x0, int y0, int x1, int y1, uint32_t pixel) {
  const int64_t dx = int64_t{x1} - x0;
  const int64_t dy = int64_t{y1} - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int64_t steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;

  const int64_t majorStart = xMajor ? x0 : y0;
  const int64_t minorStart = xMajor ? y0 : x0;
  const int64_t majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t minorDelta = std::abs(xMajor ? dy : dx);
  const int64_t majorLimit = xMajor ? pixels.Width() : pixels.Height();
  const int64_t minorLimit = xMajor ? pixels.Height() : pixels.Width();

  // Only the steps whose major coordinate lies on the surface are walked, so
  // a far-off line costs nothing.
  int64_t first = 0;
  int64_t last = steps;
  if (majorDir > 0) {
    first = std::max(first, -majorStart);
    last = std::min(last, majorLimit - majorStart);
  } else {
    first = std::max(first, majorStart - majorLimit + 1);
    last = std::min(last, majorStart + 1);
  }
  if (first >= last) return;

  // Step i moves the minor coordinate by i * minorDelta / steps, halves
  // rounded away from the start. Splitting the product by `steps` keeps every
  // term inside 64 bits; from there on it is the usual error term.
  const auto product = static_cast<uint64_t>(first) * static_cast<uint64_t>(minorDelta);
  const auto twoSteps = static_cast<uint64_t>(2 * steps);
  const uint64_t numerator = 2 * (product % static_cast<uint64_t>(steps)) + static_cast<uint64_t>(steps);
  auto offset = static_cast<int64_t>(product / static_cast<uint64_t>(steps) + numerator / twoSteps);
  uint64_t error = numerator % twoSteps;
  const auto errorStep = static_cast<uint64_t>(2 * minorDelta);

  for (int64_t i = first; i < last; ++i) {
    const int64_t major = majorStart + majorDir * i;
    const int64_t minor = minorStart + minorDir * offset;
    if (minor >= 0 && minor < minorLimit) {
      const auto a = static_cast<int>(major);
      const auto b = static_cast<int>(minor);
      if (xMajor) {
        pixels.Set(a, b, pixel);
      } else {
        pixels.Set(b, a, pixel);
      }
    }
    error += errorStep;
    if (error >= twoSteps) {
      error -= twoSteps;
      ++offset;
    }
  }
}

}  // namespace mirabo
