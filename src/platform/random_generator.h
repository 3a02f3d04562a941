#pragma once

#include <cstdint>

namespace mirabo {

// The run time's rand()/srand(): a linear congruential generator whose exact
// sequence the saver's random choices depend on, so tests can replay them.
class RandomGenerator {
 public:
  static constexpr int kMax = 32767;

  void Seed(uint32_t seed) { m_state = seed; }

  // Next value in 0..kMax.
  int Rand() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFFu);
  }

  // rand() mod m for m >= 1; only 0..kMax can occur when m exceeds 32768.
  int64_t RandMod(int64_t m) { return Rand() % m; }

 private:
  uint32_t m_state = 1;  // like srand(1), the run time's own start value
};

}  // namespace mirabo
