// Random bytes, patterns and positions: the search never reads outside its
// input (the text and the pattern are exact-size heap buffers, so the address
// sanitizer sees any over-read) and agrees with the reference.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "search/reference_search.h"
#include "search/vsearch.h"

namespace tarn {
namespace {

TEST(SearchTextFuzz, RandomBytesStayInsideTheBuffers) {
  std::mt19937 rng(31337);
  std::uniform_int_distribution<int> byte(0, 255), percent(0, 99);
  std::uniform_int_distribution<size_t> textSize(0, 200), patternSize(1, 6);
  std::uniform_int_distribution<unsigned> options(0, 0x1FF);
  for (int iter = 0; iter < 40000; ++iter) {
    size_t n = percent(rng) < 5 ? textSize(rng) * 20 : textSize(rng);
    std::unique_ptr<char[]> text(new char[n]);
    // Half the texts from a few bytes with special meaning, so that matches,
    // marks and lead-byte runs turn up often.
    const unsigned char special[] = {0x81, 0x82, 0xE0, 0xB6, 0xDE, 0xDF, 0xCA,
                                     'a',  'A',  ' ',  '\r', 0x40, 0x60};
    bool narrow = percent(rng) < 50;
    for (size_t i = 0; i < n; ++i)
      text[i] = static_cast<char>(narrow ? special[byte(rng) % sizeof(special)] : byte(rng));
    size_t m = patternSize(rng);
    std::unique_ptr<char[]> pattern(new char[m]);
    if (n > 0 && percent(rng) < 50) {
      size_t from = static_cast<size_t>(byte(rng)) % n;
      for (size_t i = 0; i < m; ++i) pattern[i] = text[(from + i) % n];
    } else {
      for (size_t i = 0; i < m; ++i)
        pattern[i] = static_cast<char>(narrow ? special[byte(rng) % sizeof(special)] : byte(rng));
    }
    auto o = static_cast<TSearchOptions>(options(rng));
    std::uniform_int_distribution<ptrdiff_t> start(0, static_cast<ptrdiff_t>(n));
    ptrdiff_t s = start(rng), l = percent(rng) < 80 ? 0 : start(rng);
    TSearchPosition pos{s, l};
    bool got = SearchText(text.get(), n, pos, std::string_view(pattern.get(), m), o);
    test::TReferencePosition ref{s, l};
    bool want =
        test::ReferenceSearch(std::string(text.get(), n), ref, std::string(pattern.get(), m), o);
    ASSERT_EQ(got, want) << "iteration " << iter << " options " << o;
    if (got) {
      ASSERT_EQ(pos.Start, ref.Start) << "iteration " << iter;
      ASSERT_EQ(pos.Length, ref.Length) << "iteration " << iter;
      ASSERT_LE(static_cast<size_t>(pos.Start + pos.Length), n);
    }
  }
}

}  // namespace
}  // namespace tarn
