#pragma once

#include <cstdint>
#include <vector>

#include "design/vxf_writer.h"
#include "vec2_geometry.h"

namespace mirabo::designgen {

// The needle: takes positions in fractional file units, rounds them, and keeps
// track of whether the next stitch will show as a line from the current point.
class Stitcher {
 public:
  // The longest hop between two parts that is sewn rather than jumped; a
  // longer one would show as a stray line across the design.
  static constexpr double kMaxTravelStitch = 15;

  explicit Stitcher(int32_t firstThread);

  // Sews to p, splitting the stitch so no step exceeds maxStep along an axis.
  void StitchTo(Vec2 p, int maxStep = 127);
  // Brings the needle to p ready to sew there: a short hop is sewn, a long one
  // jumped.
  void TravelTo(Vec2 p);
  void ChangeThread(int32_t thread);

  Vec2 Position() const;
  std::vector<uint8_t> Finish() const { return m_writer.Finish(); }

 private:
  // After a jump or colour change the point is not a stitch, so nothing would
  // be drawn from it: sew one stitch in place first.
  void Anchor();

  VxfWriter m_writer;
  bool m_anchored = false;
};

}  // namespace mirabo::designgen
