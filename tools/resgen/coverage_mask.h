#pragma once

#include <cstdint>
#include <vector>

#include "vec2.h"

namespace mirabo::resgen {

// Which parts of each pixel a shape covers, sampled on a regular grid of
// kSamples x kSamples points per pixel: our own antialiasing, exact and the
// same on every machine. Shapes add up (union); pixel coordinates have y down.
class CoverageMask {
 public:
  static constexpr int kSamples = 8;
  static constexpr int kFullCoverage = kSamples * kSamples;

  CoverageMask(int width, int height);

  // A line of the given width with round ends (and so round joins).
  void StrokeSegment(Vec2 from, Vec2 to, double width);
  void StrokePolyline(const Polyline& line, double width);
  // Polygons filled by the even-odd rule, so an inner ring cuts a hole.
  void FillPolygons(const std::vector<Polyline>& rings);

  // Covered samples of pixel (x, y), 0 to kFullCoverage.
  int Coverage(int x, int y) const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }

 private:
  double SampleCentre(int sample) const { return (sample + 0.5) / kSamples; }

  int m_width;
  int m_height;
  int m_sampleWidth;
  int m_sampleHeight;
  std::vector<uint8_t> m_samples;
};

}  // namespace mirabo::resgen
