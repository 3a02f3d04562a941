#pragma once

#include <cstdint>

namespace mirabo::test {

// The run time's generator, written out again so that expected positions do
// not come from the code under test.
struct ReferenceRand {
  uint32_t state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 32767u);
  }
};

}  // namespace mirabo::test
