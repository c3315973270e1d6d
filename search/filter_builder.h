// Choosing the bytes the candidate filter tests for a prepared search text.
#pragma once

#include "search/candidate_filter.h"
#include "search/prepared_pattern.h"

namespace tarn::vsearch {

// fixedLayout: each pattern character takes a known place in the text (no bytes
// are skipped inside a match), so tests may look past the first character.
TCandidateFilter BuildFilter(const TPreparedPattern& pattern, bool fixedLayout);

}  // namespace tarn::vsearch
