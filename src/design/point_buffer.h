#pragma once

#include <cstdlib>
#include <memory>
#include <new>

#include "design/stitch_point.h"

namespace mirabo {

struct PointBufferRelease {
  void operator()(CStitchPoint* points) const { std::free(points); }
};

// kPointCapacity points, all zero. From calloc, which hands out fresh pages
// without writing them, so only the part a design fills becomes resident: a
// buffer is 768,000 bytes, of which the bundled designs fill a sixth at most.
using PointBuffer = std::unique_ptr<CStitchPoint[], PointBufferRelease>;

inline PointBuffer MakePointBuffer() {
  void* points = std::calloc(kPointCapacity, sizeof(CStitchPoint));
  if (points == nullptr) throw std::bad_alloc();
  return PointBuffer(static_cast<CStitchPoint*>(points));
}

}  // namespace mirabo
