#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "design/stitch_point.h"
#include "design/vxf_writer.h"

namespace mirabo::bench {

// The largest design the buffers hold: 63,999 stitches and the end code, as
// a wavy satin-like zigzag of moves of varying length and direction, in three
// colours.
inline std::vector<uint8_t> LargestDesign() {
  VxfFileImage image;
  image.threads = {10, 12, 22};
  // Two colour changes (two pairs each) a third and two thirds of the way.
  const int moves = kPointCapacity - 1 - 4;
  for (int i = 0; i < moves; ++i) {
    if (i == moves / 3 || i == 2 * moves / 3) image.stream.insert(image.stream.end(), {0x80, 0x01, 0, 0});
    const int dx = (i % 2 == 0) ? 40 : -38;
    const int dy = static_cast<int>(std::lround(20 * std::sin(i * 0.01)));
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(dx)));
    image.stream.push_back(static_cast<uint8_t>(static_cast<int8_t>(dy)));
  }
  image.stream.push_back(0x80);
  image.stream.push_back(0x10);
  image.stitchCount = kPointCapacity - 1;
  return EncodeVxf(image);
}

}  // namespace mirabo::bench
