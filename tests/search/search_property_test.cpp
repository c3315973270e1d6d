// SearchText against the reference search on random Shift_JIS texts, patterns,
// selections and every combination of the options.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "search/random_inputs.h"
#include "search/reference_search.h"
#include "search/vsearch.h"

namespace tarn {
namespace {

using test::RandomOptions;
using test::RandomPattern;
using test::RandomText;

void ExpectSameAsReference(const std::string& text, const std::string& pattern,
                           TSearchOptions options, ptrdiff_t start, ptrdiff_t length, int& found) {
  TSearchPosition pos{start, length};
  test::TReferencePosition ref{start, length};
  bool got = SearchText(text, pos, pattern, options);
  bool want = test::ReferenceSearch(text, ref, pattern, options);
  ASSERT_EQ(got, want) << "options " << options << " start " << start << " length " << length
                       << "\ntext    " << testing::PrintToString(text) << "\npattern "
                       << testing::PrintToString(pattern);
  if (got) {
    ++found;
    ASSERT_EQ(pos.Start, ref.Start)
        << "options " << options << " text " << testing::PrintToString(text) << " pattern "
        << testing::PrintToString(pattern) << " from " << start;
    ASSERT_EQ(pos.Length, ref.Length)
        << "options " << options << " text " << testing::PrintToString(text) << " pattern "
        << testing::PrintToString(pattern) << " from " << start;
  }
}

TEST(SearchTextProperty, SmallTextsEveryOptionAgreesWithTheReference) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> pieces(0, 24);
  int found = 0, searches = 0;
  for (int iter = 0; iter < 10000; ++iter) {
    std::string text = RandomText(rng, pieces(rng));
    std::string pattern = RandomPattern(rng, text);
    // Mostly a valid selection near one end, sometimes anything at all.
    std::uniform_int_distribution<ptrdiff_t> start(-1, static_cast<ptrdiff_t>(text.size()) + 1);
    std::uniform_int_distribution<ptrdiff_t> length(-1, 4);
    std::uniform_int_distribution<int> where(0, 3);
    ptrdiff_t s = start(rng), l = length(rng);
    if (where(rng) == 0) s = 0, l = 0;
    // Every combination of the engine's option bits on the same input.
    for (unsigned bits = 0; bits < 64; ++bits) {
      TSearchOptions o = static_cast<TSearchOptions>(
          (bits & 0xF) | (bits & 0x10 ? soSkipLineBreaks : 0) | (bits & 0x20 ? soSkipSpaces : 0));
      ExpectSameAsReference(text, pattern, o, s, l, found);
      ++searches;
      if (HasFatalFailure()) return;
    }
  }
  // Enough of the searches succeed for the positions to have been compared.
  EXPECT_GT(found, searches / 20);
}

// Long texts reach the block-wise scan of the engine; whole walks of a text,
// search after search, compare every stop.
TEST(SearchTextProperty, LongTextsWalkedLikeFindNextAgreeWithTheReference) {
  std::mt19937 rng(777);
  std::uniform_int_distribution<int> pieces(100, 1500);
  int found = 0;
  for (int iter = 0; iter < 300; ++iter) {
    std::string text = RandomText(rng, pieces(rng));
    std::string pattern = RandomPattern(rng, text, 3);
    TSearchOptions o = RandomOptions(rng);
    TSearchPosition pos{(o & soDown) ? 0 : static_cast<ptrdiff_t>(text.size()), 0};
    for (int step = 0; step < 40; ++step) {
      test::TReferencePosition ref{pos.Start, pos.Length};
      bool want = test::ReferenceSearch(text, ref, pattern, o);
      bool got = SearchText(text, pos, pattern, o);
      ASSERT_EQ(got, want) << "options " << o << " step " << step << " pattern "
                           << testing::PrintToString(pattern);
      if (!got) break;
      ++found;
      ASSERT_EQ(pos.Start, ref.Start)
          << "options " << o << " pattern " << testing::PrintToString(pattern);
      ASSERT_EQ(pos.Length, ref.Length) << "options " << o;
    }
  }
  EXPECT_GT(found, 1000);
}

// Runs of lead-byte values, where only counting from a known boundary tells a
// lead from a trail, with patterns that match at lead and at trail positions.
TEST(SearchTextProperty, LeadByteRunsAgreeWithTheReference) {
  std::mt19937 rng(4242);
  const unsigned char leads[] = {0x81, 0x9F, 0xE0, 0xFC};
  std::uniform_int_distribution<int> pick(0, 3), percent(0, 99);
  std::uniform_int_distribution<int> size(1, 2000);
  int found = 0;
  for (int iter = 0; iter < 150; ++iter) {
    std::string text;
    int n = size(rng);
    for (int i = 0; i < n; ++i)
      text += percent(rng) < 2 ? 'x' : static_cast<char>(leads[pick(rng)]);
    std::string pattern;
    for (int i = 1 + pick(rng) % 3; i > 0; --i) pattern += static_cast<char>(leads[pick(rng)]);
    for (TSearchOptions o : {TSearchOptions(soDown | soMatchCase), TSearchOptions(soMatchCase),
                             TSearchOptions(soDown | soFoldWidth), TSearchOptions(0)}) {
      std::uniform_int_distribution<ptrdiff_t> start(0, static_cast<ptrdiff_t>(text.size()));
      ExpectSameAsReference(text, pattern, o, start(rng), 0, found);
      ExpectSameAsReference(text, pattern, o,
                            (o & soDown) ? 0 : static_cast<ptrdiff_t>(text.size()), 0, found);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace tarn
