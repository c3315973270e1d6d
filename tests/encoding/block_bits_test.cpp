// The bit trick that finds the second bytes of pairs in a 64-byte block,
// against a walk over the bytes one at a time.
#include <gtest/gtest.h>

#include <random>

#include "encoding/simd.h"

namespace tarn {
namespace {

// Walks the block from byte 0: a lead takes the next byte along.
uint64_t WalkSecondBytes(uint64_t leads) {
  uint64_t seconds = 0;
  for (unsigned i = 0; i < 64; ++i) {
    if ((leads >> i) & 1) {
      if (i + 1 < 64) seconds |= uint64_t{1} << (i + 1);
      ++i;
    }
  }
  return seconds;
}

TEST(SecondBytes, MatchesAWalkOverTheBytes) {
  const uint64_t fixed[] = {0,
                            ~0ull,
                            1,
                            1ull << 63,
                            3,
                            7,
                            0x5555555555555555ull,
                            0xAAAAAAAAAAAAAAAAull,
                            0x8000000000000001ull,
                            0x00FF00FF00FF00FFull,
                            0x0F0F0F0F0F0F0F0Eull};
  for (uint64_t leads : fixed) {
    EXPECT_EQ(encoding_detail::SecondBytes(leads), WalkSecondBytes(leads)) << std::hex << leads;
  }
  std::mt19937_64 rng(11);
  for (int i = 0; i < 200000; ++i) {
    // Dense and sparse masks, so that long and short runs both come up.
    uint64_t leads = rng();
    if (i % 3 == 1) leads |= rng();
    if (i % 3 == 2) leads &= rng();
    ASSERT_EQ(encoding_detail::SecondBytes(leads), WalkSecondBytes(leads)) << std::hex << leads;
  }
}

}  // namespace
}  // namespace tarn
