/*
 * Pins the random generator to the exact sequence of the C run time, since a seed must give the
 * same numbers on every run. Each value comes from a 32-bit state that is multiplied, increased
 * and shifted: seed 1 gives 214013 + 2531011 = 2745024, and shifting that right by 16 gives 41,
 * the first number expected below.
 */
#include "platform/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mirabo {
namespace {

// Takes the generator by reference, so its state moves on by `count` values and a second call
// continues the sequence.
std::vector<int> Draw(RandomGenerator& random, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Rand());
  return values;
}

// The run time's sequence after srand(1), which it also starts from unseeded.
const std::vector<int> kSeedOneSequence = {41, 18467, 6334, 26500, 19169};

TEST(RandomGeneratorTest, ReplaysTheRunTimeSequenceForSeedOne) {
  RandomGenerator unseeded;
  EXPECT_EQ(Draw(unseeded, 5), kSeedOneSequence);

  RandomGenerator seeded;
  seeded.Seed(1);
  EXPECT_EQ(Draw(seeded, 5), kSeedOneSequence);
}

TEST(RandomGeneratorTest, ReseedingRestartsTheSequence) {
  RandomGenerator random;
  random.Seed(12345);
  const std::vector<int> first = Draw(random, 8);
  random.Seed(12345);
  EXPECT_EQ(Draw(random, 8), first);
  random.Seed(1);
  EXPECT_EQ(Draw(random, 5), kSeedOneSequence);
}

TEST(RandomGeneratorTest, StateWrapsModulo2To32) {
  // By hand: 0xFFFFFFFF * 214013 + 2531011 = 2316998 (mod 2^32), >> 16 = 35;
  // seed 0 gives 2531011 >> 16 = 38.
  RandomGenerator random;
  // 0xFFFFFFFF is -1 modulo 2^32, which is why the product and sum come down to 2531011 - 214013.
  random.Seed(0xFFFFFFFFu);
  EXPECT_EQ(random.Rand(), 35);
  random.Seed(0);
  EXPECT_EQ(random.Rand(), 38);
}

TEST(RandomGeneratorTest, RandModTakesOneValueAndItsRemainder) {
  struct Case {
    int64_t modulus;
    std::vector<int64_t> expected;  // from the seed-one sequence
  };
  // For 16, 41 leaves 9 and 18467 leaves 3. The modulus 2^40 needs all 64 bits: its low 32 bits
  // are zero, so a narrowed modulus would divide by zero.
  const Case cases[] = {
      {1, {0, 0, 0, 0, 0}},
      {16, {9, 3, 14, 4, 1}},
      {360, {41, 107, 214, 220, 89}},
      // Beyond 32768 the remainder is the value itself.
      {32769, {41, 18467, 6334, 26500, 19169}},
      {int64_t{1} << 40, {41, 18467, 6334, 26500, 19169}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modulus);
    RandomGenerator random;
    random.Seed(1);
    std::vector<int64_t> drawn;
    for (size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(random.RandMod(c.modulus));
    EXPECT_EQ(drawn, c.expected);
  }
}

}  // namespace
}  // namespace mirabo
