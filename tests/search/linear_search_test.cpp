// The linear scan the search hands over to when comparing at each candidate
// costs too much: the same answers as the reference, when it runs alone from
// the first candidate, when the hand-over comes at the first failed
// comparison, and on the long runs of one letter that make comparisons fail
// late (where the ordinary tuning hands over by itself).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "search/random_inputs.h"
#include "search/reference_search.h"
#include "search/search_tuning.h"

namespace tarn {
namespace {

using vsearch::TSearchTuning;

struct TTuningCase {
  const char* Name;
  TSearchTuning Tuning;
};

const TTuningCase kTunings[] = {
    {"linear only", {.LinearOnly = true}},
    {"hand-over at once", {.PerByte = 0, .Slack = 0, .SlackPerPatternByte = 0}},
    {"ordinary", {}},
};

void ExpectReference(const std::string& text, const std::string& pattern, TSearchOptions options,
                     TSearchPosition from, const TTuningCase& tuning, int& found) {
  TSearchPosition pos = from;
  test::TReferencePosition ref{from.Start, from.Length};
  const bool got =
      vsearch::SearchTextTuned(text.data(), text.size(), pos, pattern, options, tuning.Tuning);
  const bool want = test::ReferenceSearch(text, ref, pattern, options);
  ASSERT_EQ(got, want) << tuning.Name << ", options " << options << " from " << from.Start << "+"
                       << from.Length << "\ntext    " << testing::PrintToString(text)
                       << "\npattern " << testing::PrintToString(pattern);
  if (!got) return;
  ++found;
  ASSERT_EQ(pos.Start, ref.Start) << tuning.Name << ", options " << options << "\ntext "
                                  << testing::PrintToString(text) << "\npattern "
                                  << testing::PrintToString(pattern);
  ASSERT_EQ(pos.Length, ref.Length) << tuning.Name << ", options " << options;
}

// Every combination of the engine's option bits, on small random texts.
TEST(LinearSearch, EveryOptionAgreesWithTheReference) {
  std::mt19937 rng(5150);
  std::uniform_int_distribution<int> pieces(0, 30);
  int found = 0, searches = 0;
  for (int iter = 0; iter < 1200; ++iter) {
    const std::string text = test::RandomText(rng, pieces(rng));
    const std::string pattern = test::RandomPattern(rng, text);
    std::uniform_int_distribution<ptrdiff_t> start(0, static_cast<ptrdiff_t>(text.size()));
    const TSearchPosition from{start(rng), 0};
    for (unsigned bits = 0; bits < 64; ++bits) {
      const auto o = static_cast<TSearchOptions>(
          (bits & 0xF) | (bits & 0x10 ? soSkipLineBreaks : 0) | (bits & 0x20 ? soSkipSpaces : 0));
      for (const TTuningCase& t : kTunings) {
        ExpectReference(text, pattern, o, from, t, found);
        if (HasFatalFailure()) return;
        ++searches;
      }
    }
  }
  EXPECT_GT(found, searches / 20);
}

// Long runs of one letter in various cases and widths, broken now and then,
// with patterns of many of that letter and one other character: most
// candidates fail only near the pattern's end.
TEST(LinearSearch, RunsThatFailLateAgreeWithTheReference) {
  std::mt19937 rng(6060);
  const std::string breaks[] = {"b", "B", "\x82\x82", " ", "\r\n", "\xB6\xDE", "\x81\x40", "."};
  const std::string letters[] = {"a", "A", "\x82\x81"};
  std::uniform_int_distribution<int> percent(0, 999), pickBreak(0, 7), pickLetter(0, 2);
  std::uniform_int_distribution<int> runLength(40, 200), size(800, 3000);
  int found = 0;
  for (int iter = 0; iter < 16; ++iter) {
    std::string text;
    const int n = size(rng);
    const bool mixed = iter % 3 == 0;  // letters of other cases and widths in the runs
    while (static_cast<int>(text.size()) < n)
      text += percent(rng) < 2 ? breaks[pickBreak(rng)]
                               : (mixed && percent(rng) < 100 ? letters[pickLetter(rng)] : "a");
    std::string pattern(static_cast<size_t>(runLength(rng)), 'a');
    pattern += breaks[pickBreak(rng)];
    if (iter % 4 == 1) pattern = breaks[pickBreak(rng)] + pattern;
    for (TSearchOptions o :
         {TSearchOptions(soDown | soMatchCase), TSearchOptions(soDown), TSearchOptions(soMatchCase),
          TSearchOptions(soDown | soFoldWidth), TSearchOptions(soFoldWidth),
          TSearchOptions(soDown | soWholeWord), TSearchOptions(soDown | soSkipLineBreaks),
          TSearchOptions(soSkipSpaces | soFoldWidth)}) {
      const TSearchPosition from = (o & soDown)
                                       ? TSearchPosition{0, 0}
                                       : TSearchPosition{static_cast<ptrdiff_t>(text.size()), 0};
      for (const TTuningCase& t : kTunings) {
        ExpectReference(text, pattern, o, from, t, found);
        if (HasFatalFailure()) return;
      }
    }
  }
  EXPECT_GT(found, 40);
}

}  // namespace
}  // namespace tarn
