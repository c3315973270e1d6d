// A line-break rule string (characters that may not begin a row, may not end
// one, or may hang), prepared for fast tests. Contains(ch) answers exactly
// what ContainsChar(ch, rule) answers, with the lead-byte set in force when
// the rule was prepared.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class TRuleChars {
 public:
  TRuleChars() = default;
  explicit TRuleChars(std::string_view Rule);

  bool Contains(std::string_view Ch) const;
  const std::string& Rule() const { return FRule; }

 private:
  std::string FRule;
  // Bytes found at a character boundary of the rule.
  std::bitset<256> FSingles;
  // Byte pairs starting at a character boundary, and their first bytes.
  std::bitset<256> FPairFirsts;
  std::vector<uint16_t> FPairs;
};

}  // namespace tarn
