// Prepared rule strings answer exactly as ContainsChar over the rule.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/text/dbcs_text.h"
#include "editor/model/rule_chars.h"
#include "editor/settings/wrap_option.h"

namespace tarn {
namespace {

// Bytes that matter for boundaries: ASCII, lead bytes, trail-only bytes,
// half-width kana.
unsigned char RandomByte(std::mt19937& rng) {
  static const unsigned char pool[] = {'a',  'A',  '!',  ')',  ',',  '.',  0x40, 0x41,
                                       0x42, 0x5c, 0x81, 0x82, 0x9f, 0xe0, 0xa1, 0xa4,
                                       0xb0, 0xdf, 0xfc, 0x80, 0x00, '\t'};
  return pool[rng() % sizeof(pool)];
}

std::string RandomBytes(std::mt19937& rng, int maxLength) {
  std::string s(rng() % (maxLength + 1), '\0');
  for (char& c : s) c = static_cast<char>(RandomByte(rng));
  return s;
}

TEST(RuleChars, AgreesWithContainsCharOnRandomRulesAndCandidates) {
  std::mt19937 rng(20240501);
  for (int round = 0; round < 2000; ++round) {
    std::string rule = RandomBytes(rng, 12);
    TRuleChars prepared(rule);
    for (int k = 0; k < 40; ++k) {
      std::string ch = RandomBytes(rng, 3);
      ASSERT_EQ(prepared.Contains(ch), ContainsChar(ch, rule))
          << testing::PrintToString(ch) << " in " << testing::PrintToString(rule);
    }
  }
}

TEST(RuleChars, EveryCharacterOfTheDefaultsIsFoundAndTrailBytesAreNot) {
  for (const char* rule : {DefaultFollowStr, DefaultLeadStr, DefaultPunctuationStr}) {
    const std::string r = rule;
    TRuleChars prepared(r);
    for (size_t i = 0; i < r.size();) {
      size_t n = CharLengthAt(r, i);
      EXPECT_TRUE(prepared.Contains(r.substr(i, n))) << i;
      if (n == 2) {
        std::string trail = r.substr(i + 1, 1);
        EXPECT_EQ(prepared.Contains(trail), ContainsChar(trail, r)) << i;
      }
      i += n;
    }
  }
  // 81 49 is the full-width "!"; its trail byte 49 is "I", which is no rule.
  EXPECT_FALSE(TRuleChars(DefaultFollowStr).Contains("I"));
  // 81 5B is the long-vowel mark; "[" may begin a row, "]" may not.
  EXPECT_FALSE(TRuleChars(DefaultFollowStr).Contains("["));
  EXPECT_TRUE(TRuleChars(DefaultFollowStr).Contains("]"));
  EXPECT_FALSE(TRuleChars("").Contains("a"));
  EXPECT_FALSE(TRuleChars("abc").Contains(""));
}

}  // namespace
}  // namespace tarn
