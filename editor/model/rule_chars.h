// A line-break rule string (characters that may not begin a row, may not end
// one, or may hang), prepared for fast tests. Contains(ch) answers exactly
// what ContainsChar(ch, rule) answers, with the lead-byte set in force when
// the rule was prepared.
#pragma once

#include <array>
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

  bool Contains(std::string_view Ch) const {
    switch (Ch.size()) {
      case 0:
        return false;
      case 1:
        return FSingles.test(static_cast<unsigned char>(Ch[0]));
      case 2: {
        const uint16_t slot = FPairSlot[static_cast<unsigned char>(Ch[0])];
        return slot != 0 && FPairSeconds[slot - 1].test(static_cast<unsigned char>(Ch[1]));
      }
      default:
        return ContainsLonger(Ch);
    }
  }
  const std::string& Rule() const { return FRule; }

 private:
  bool ContainsLonger(std::string_view Ch) const;

  std::string FRule;
  // Bytes found at a character boundary of the rule.
  std::bitset<256> FSingles;
  // Byte pairs starting at a character boundary: for each first byte that
  // has any (FPairSlot, 0 = none, else the slot + 1), the second bytes.
  std::array<uint16_t, 256> FPairSlot{};
  std::vector<std::bitset<256>> FPairSeconds;
};

}  // namespace tarn
