/*
 * Rounds positions to whole units and decides whether to stitch or jump. The writer holds the
 * current point, while m_anchored says whether a visible stitch can start from it. Jumps and
 * thread changes clear it, and Anchor sets it again.
 */
#include "stitcher.h"

#include <cmath>

namespace mirabo::designgen {

namespace {

int32_t Round(double v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

Stitcher::Stitcher(int32_t firstThread) : m_writer(firstThread) {}

Vec2 Stitcher::Position() const { return {double(m_writer.X()), double(m_writer.Y())}; }

void Stitcher::Anchor() {
  if (m_anchored) return;
  // Goes straight to the writer, because StitchTo would drop a stitch that doesn't move.
  m_writer.StitchTo(m_writer.X(), m_writer.Y());
  m_anchored = true;
}

void Stitcher::StitchTo(Vec2 p, int maxStep) {
  Anchor();
  const int32_t x = Round(p.x);
  const int32_t y = Round(p.y);
  // Rounding can land on the same hole twice; a zero stitch adds nothing.
  if (x == m_writer.X() && y == m_writer.Y()) return;
  m_writer.StitchTo(x, y, maxStep);
}

void Stitcher::TravelTo(Vec2 p) {
  const int32_t x = Round(p.x);
  const int32_t y = Round(p.y);
  if (m_anchored && Distance(Position(), {double(x), double(y)}) <= kMaxTravelStitch) {
    StitchTo(p);
    return;
  }
  m_writer.JumpTo(x, y);
  m_anchored = false;
  Anchor();
}

void Stitcher::ChangeThread(int32_t thread) {
  m_writer.ChangeThread(thread);
  m_anchored = false;
}

}  // namespace mirabo::designgen
