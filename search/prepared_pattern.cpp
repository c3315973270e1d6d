/*
 * Upper-cases the pattern before folding it, then splits the resulting bytes into codes as
 * ReadTextChar splits the text.
 */
#include "search/prepared_pattern.h"

#include <cstdint>

#include "search/pattern_folding.h"

namespace tarn::vsearch {

TPreparedPattern::TPreparedPattern(std::string_view pattern, bool matchCase, bool fold)
    : Mode{.Fold = fold, .IgnoreCase = !matchCase} {
  Bytes = matchCase ? std::string(pattern) : UpperCasePattern(pattern);
  if (fold) Bytes = FoldToFullWidth(Bytes);
  const auto* p = reinterpret_cast<const uint8_t*>(Bytes.data());
  for (size_t i = 0; i < Bytes.size();) {
    // A lead byte in last place has no trail and becomes a one-byte code.
    if (IsLead(p[i]) && i + 1 < Bytes.size()) {
      Codes.push_back(DoubleByteCode(p[i], p[i + 1]));
      i += 2;
    } else {
      Codes.push_back(p[i]);
      i += 1;
    }
  }
}

}  // namespace tarn::vsearch
