// The block-wise scan of the candidate filter gives exactly the positions a
// byte-by-byte test gives, in order, for any range and text length.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "search/candidate_filter.h"

namespace tarn::vsearch {
namespace {

// A position passes when at least one term has all its tests met, so a term with Count 0 passes at
// any position and an empty list of terms passes nowhere. A test is met when the byte at q plus
// its Offset equals A or B.
bool Passes(const std::vector<TFilterTerm>& terms, const std::vector<uint8_t>& t, size_t q) {
  for (const auto& term : terms) {
    bool all = true;
    for (int i = 0; i < term.Count; ++i) {
      size_t at = q + term.Tests[i].Offset;
      // The size check comes before the read, so a test that reaches past the text fails without
      // touching memory there. A test with Offset 4 therefore fails at the last four positions.
      all = all && at < t.size() && (t[at] == term.Tests[i].A || t[at] == term.Tests[i].B);
    }
    if (all) return true;
  }
  return false;
}

TEST(CandidateFilter, ScansGiveEveryPassingPositionInOrder) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> size(0, 300), byte(0, 3), terms(0, 3), tests(0, 4),
      offset(0, 4);
  for (int iter = 0; iter < 3000; ++iter) {
    // Few distinct byte values, so that many positions pass.
    std::vector<uint8_t> text(static_cast<size_t>(size(rng)));
    for (auto& b : text) b = static_cast<uint8_t>('a' + byte(rng));
    std::vector<TFilterTerm> chosen;
    TCandidateFilter filter;
    // Counting down to zero inclusive gives one to four terms, so the filter is never left empty.
    for (int k = terms(rng); k >= 0; --k) {
      TFilterTerm term;
      term.Count = tests(rng);
      for (int i = 0; i < term.Count; ++i)
        term.Tests[i] = {static_cast<uint8_t>(offset(rng)), static_cast<uint8_t>('a' + byte(rng)),
                         static_cast<uint8_t>('a' + byte(rng))};
      chosen.push_back(term);
      ASSERT_TRUE(filter.AddTerm(term));
    }
    std::uniform_int_distribution<size_t> pos(0, text.size() + 2);
    size_t lo = pos(rng), hi = pos(rng);
    if (lo > hi) std::swap(lo, hi);
    // Only hi is brought back to the last byte. With 10 bytes, lo 11 and hi 12 become 11 and 9, a
    // range that must give no positions.
    if (hi >= text.size()) hi = text.empty() ? 0 : text.size() - 1;
    std::vector<size_t> want;
    for (size_t q = lo; q <= hi && q < text.size(); ++q)
      if (Passes(chosen, text, q)) want.push_back(q);
    std::vector<size_t> forward, backward;
    // Refusing each position keeps the scan going to the end of the range, where it must return
    // npos.
    auto none = filter.ScanForward(text.data(), text.size(), lo, hi, [&](size_t q) {
      forward.push_back(q);
      return false;
    });
    EXPECT_EQ(none, TCandidateFilter::npos);
    filter.ScanBackward(text.data(), text.size(), hi, lo, [&](size_t q) {
      // The backward scan reports falling positions, so each goes in front to give the rising
      // order of want.
      backward.insert(backward.begin(), q);
      return false;
    });
    ASSERT_EQ(forward, want) << "length " << text.size() << " range " << lo << ".." << hi;
    ASSERT_EQ(backward, want) << "length " << text.size() << " range " << lo << ".." << hi;
    // Stopping at an accepted position returns it.
    if (!want.empty()) {
      size_t pick = want[want.size() / 2];
      EXPECT_EQ(
          filter.ScanForward(text.data(), text.size(), lo, hi, [&](size_t q) { return q == pick; }),
          pick);
      EXPECT_EQ(filter.ScanBackward(text.data(), text.size(), hi, lo,
                                    [&](size_t q) { return q == pick; }),
                pick);
    }
  }
}

}  // namespace
}  // namespace tarn::vsearch
