#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "design/vxf_writer.h"

namespace mirabo::test {

// A design file with the given threads and stream bytes (end code not added).
inline std::vector<uint8_t> VxfFile(std::initializer_list<uint8_t> stream, std::vector<int32_t> threads = {1},
                                    uint32_t gapBytes = 0) {
  VxfFileImage image;
  image.threads = std::move(threads);
  image.stream.assign(stream.begin(), stream.end());
  image.stitchCount = static_cast<int32_t>(image.stream.size() / 2);
  image.gapBytes = gapBytes;
  return EncodeVxf(image);
}

}  // namespace mirabo::test
