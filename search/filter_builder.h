// Choosing the bytes the candidate filter tests for a prepared search text.
#pragma once

#include <cstddef>
#include <vector>

#include "search/candidate_filter.h"
#include "search/prepared_pattern.h"

namespace tarn::vsearch {

// fixedLayout: each pattern character takes a known place in the text (no bytes
// are skipped inside a match), so tests may look past the first character.
TCandidateFilter BuildFilter(const TPreparedPattern& pattern, bool fixedLayout);

// A pattern character every match must hold, for skipping text where it is
// not: a filter passing each place where one of its text forms begins, and
// how many bytes of the text the characters before it take in a match (no
// upper bound when bytes may be skipped inside a match).
struct TAnchorChoice {
  TCandidateFilter Filter;
  size_t MinBefore = 0;
  size_t MaxBefore = 0;
  bool Bounded = true;
};

// One choice per distinct character of the pattern (its first place), up to
// limit of them, leaving out characters with too many forms to test.
std::vector<TAnchorChoice> AnchorChoices(const TPreparedPattern& pattern, bool skipping,
                                         size_t limit);

}  // namespace tarn::vsearch
