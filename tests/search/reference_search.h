// A plain, slow search written step by step from the engine's rules, with a
// byte map of the whole text, the candidate loop and its word skipping, and
// folding tables of its own. The engine must give the same answer on every input.
#pragma once

#include <string>

namespace tarn::test {

struct TReferencePosition {
  long long Start = 0;
  long long Length = 0;
};

bool ReferenceSearch(const std::string& text, TReferencePosition& position,
                     const std::string& pattern, unsigned options);

// The reference's own folding of a pattern (upper-casing first unless matchCase).
std::string ReferencePreparePattern(const std::string& pattern, bool matchCase, bool fold);

}  // namespace tarn::test
