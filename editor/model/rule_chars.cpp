/*
 * Cuts a rule string into characters once and records each boundary byte and the byte after it, so
 * that Contains can answer by bit lookup.
 */
#include "editor/model/rule_chars.h"

#include "editor/text/dbcs_text.h"
#include "editor/text/lead_bytes.h"

namespace tarn {

TRuleChars::TRuleChars(std::string_view Rule) : FRule(Rule) {
  size_t i = 0;
  while (i < FRule.size()) {
    const auto a = static_cast<unsigned char>(FRule[i]);
    FSingles.set(a);
    // Single-byte characters pair too: the rule "ab" records a, b and the pair ab.
    if (i + 1 < FRule.size()) {
      if (FPairSlot[a] == 0) {
        FPairSeconds.emplace_back();
        FPairSlot[a] = static_cast<uint16_t>(FPairSeconds.size());
      }
      FPairSeconds[FPairSlot[a] - 1].set(static_cast<unsigned char>(FRule[i + 1]));
    }
    i += IsLeadByte(a) ? 2 : 1;
  }
}

bool TRuleChars::ContainsLonger(std::string_view Ch) const {
  return ContainsChar(Ch, FRule);
}

}  // namespace tarn
