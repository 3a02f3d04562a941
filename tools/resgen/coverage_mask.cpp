/*
 * Records shapes as zeros and ones on a grid finer than the pixels, and counts them back per
 * pixel. Strokes and fills narrow the work with SampleRange, then test each sample centre and set
 * the hits to 1. Nothing sets a sample back to 0, so shapes may overlap and come in any order.
 */
#include "coverage_mask.h"

#include <algorithm>
#include <cmath>

namespace mirabo::resgen {

namespace {

// The sample range [first, last) whose centres can lie within [low, high].
void SampleRange(double low, double high, int limit, int& first, int& last) {
  // Rounds outward, as the callers test each centre themselves: 1.3 to 2.1 gives samples 10 to 17,
  // whose centres run from 1.3125 to 2.1875, and the last is then rejected. Clamping cuts off
  // shapes that reach past the mask.
  first = std::clamp(static_cast<int>(std::floor(low * CoverageMask::kSamples)), 0, limit);
  last = std::clamp(static_cast<int>(std::ceil(high * CoverageMask::kSamples)) + 1, 0, limit);
}

}  // namespace

CoverageMask::CoverageMask(int width, int height)
    : m_width(width),
      m_height(height),
      m_sampleWidth(width * kSamples),
      m_sampleHeight(height * kSamples),
      m_samples(static_cast<size_t>(m_sampleWidth) * static_cast<size_t>(m_sampleHeight), 0) {}

void CoverageMask::StrokeSegment(Vec2 from, Vec2 to, double width) {
  const double radius = width / 2;
  const double radiusSquared = radius * radius;
  const Vec2 along = to - from;
  const double lengthSquared = Dot(along, along);
  int firstX, lastX, firstY, lastY;
  SampleRange(std::min(from.x, to.x) - radius, std::max(from.x, to.x) + radius, m_sampleWidth, firstX, lastX);
  SampleRange(std::min(from.y, to.y) - radius, std::max(from.y, to.y) + radius, m_sampleHeight, firstY, lastY);
  for (int sy = firstY; sy < lastY; ++sy) {
    for (int sx = firstX; sx < lastX; ++sx) {
      const Vec2 p{SampleCentre(sx), SampleCentre(sy)};
      // t places the nearest point along the segment, and clamping it to the ends makes them
      // round. A zero-length segment keeps t at 0 and yields a dot.
      double t = lengthSquared > 0 ? Dot(p - from, along) / lengthSquared : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      const Vec2 offset = p - (from + t * along);
      if (Dot(offset, offset) <= radiusSquared) m_samples[static_cast<size_t>(sy) * m_sampleWidth + sx] = 1;
    }
  }
}

void CoverageMask::StrokePolyline(const Polyline& line, double width) {
  if (line.size() == 1) StrokeSegment(line[0], line[0], width);
  for (size_t i = 1; i < line.size(); ++i) StrokeSegment(line[i - 1], line[i], width);
}

void CoverageMask::FillPolygons(const std::vector<Polyline>& rings) {
  std::vector<double> crossings;
  for (int sy = 0; sy < m_sampleHeight; ++sy) {
    const double y = SampleCentre(sy);
    crossings.clear();
    for (const Polyline& ring : rings) {
      for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        // Half-open in y, so a vertex shared by two edges counts once.
        if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
      }
    }
    // The crossings of all rings are sorted together so that each pair bounds a filled span: an
    // outer ring at 2 and 10 with a hole at 5 and 7 fills 2 to 5 and 7 to 10.
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      int first, last;
      SampleRange(crossings[i], crossings[i + 1], m_sampleWidth, first, last);
      for (int sx = first; sx < last; ++sx) {
        const double x = SampleCentre(sx);
        if (x >= crossings[i] && x < crossings[i + 1]) m_samples[static_cast<size_t>(sy) * m_sampleWidth + sx] = 1;
      }
    }
  }
}

// The pixel must lie inside the mask, as nothing checks x and y here.
int CoverageMask::Coverage(int x, int y) const {
  int covered = 0;
  for (int sy = y * kSamples; sy < (y + 1) * kSamples; ++sy) {
    const uint8_t* row = &m_samples[static_cast<size_t>(sy) * m_sampleWidth];
    for (int sx = x * kSamples; sx < (x + 1) * kSamples; ++sx) covered += row[sx];
  }
  return covered;
}

}  // namespace mirabo::resgen
