// Feeds arbitrary bytes through everything a design file goes through before it
// is drawn: reading, normalisation and the preparation of a showing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "backends/headless/memory_input_file.h"
#include "design/vxf_reader.h"
#include "geometry/normalisation.h"
#include "geometry/showing.h"

namespace {

using namespace mirabo;

// The end entry must lie inside the buffer; the walks of every later stage
// depend on it.
void CheckEndsWithinCapacity(const CStitchPoint* points) {
  for (int i = 0; i < kPointCapacity; ++i) {
    if (points[i].attribute == kAttrEnd) return;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<CStitchPoint> raw(kPointCapacity);
  static std::vector<CStitchPoint> display(kPointCapacity);

  MemoryInputFile file(data, size);
  const VxfReadResult read = ReadVxf(file, raw.data());
  if (read.status != VxfReadStatus::kOk) return 0;
  if (read.pointCount < 1 || read.pointCount > kPointCapacity) std::abort();

  // An unused header field doubles as the size setting, so that absurd values
  // (stored settings are used unchecked) are explored too.
  int32_t reduction = 60;
  if (size >= 8) std::memcpy(&reduction, data + 4, sizeof reduction);
  if (reduction == 0) reduction = 60;

  BoundingBox rawBox;
  NormaliseDesign(raw.data(), reduction, rawBox);
  CheckEndsWithinCapacity(raw.data());

  // One showing per input keeps the runs fast; the input picks the mode and
  // the screen (a one-pixel screen puts every design beyond its edges).
  RandomGenerator random;
  random.Seed(static_cast<uint32_t>(size));
  const int rotation = static_cast<int>(size % 5) - 1;
  const ScreenSize screen = (size / 5) % 2 == 0 ? ScreenSize{1024, 768} : ScreenSize{1, 1};
  BoundingBox displayBox;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  PrepareShowing(raw.data(), rawBox, rotation, screen, random, display.data(), displayBox, offsetX, offsetY);
  CheckEndsWithinCapacity(display.data());
  return 0;
}
