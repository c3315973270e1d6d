#include "editor/model/rule_chars.h"

#include <algorithm>

#include "editor/model/dbcs_text.h"
#include "editor/model/lead_bytes.h"

namespace tarn {
namespace {

uint16_t PairKey(unsigned char a, unsigned char b) {
  return static_cast<uint16_t>(a << 8 | b);
}

}  // namespace

TRuleChars::TRuleChars(std::string_view Rule) : FRule(Rule) {
  size_t i = 0;
  while (i < FRule.size()) {
    unsigned char a = FRule[i];
    FSingles.set(a);
    if (i + 1 < FRule.size()) {
      FPairFirsts.set(a);
      FPairs.push_back(PairKey(a, FRule[i + 1]));
    }
    i += IsLeadByte(a) ? 2 : 1;
  }
  std::sort(FPairs.begin(), FPairs.end());
}

bool TRuleChars::Contains(std::string_view Ch) const {
  switch (Ch.size()) {
    case 0:
      return false;
    case 1:
      return FSingles.test(static_cast<unsigned char>(Ch[0]));
    case 2: {
      unsigned char a = Ch[0];
      if (!FPairFirsts.test(a)) return false;
      return std::binary_search(FPairs.begin(), FPairs.end(), PairKey(a, Ch[1]));
    }
    default:
      return ContainsChar(Ch, FRule);
  }
}

}  // namespace tarn
