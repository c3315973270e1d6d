// The reserved-word look-up shared by the editor and the plain settings:
// equal ignoring the case of single-byte letters, double-byte characters
// exactly, whatever the word's length.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/parser/reserve_words.h"
#include "platform/portable/string_list.h"

namespace tarn::test {
namespace {

// Checks the reserved-word set in three ways: a table of word lists and look-ups, one pass over
// duplicates, first bytes and clearing, and random words set against AnsiCompareText. A table row
// is turned into a fresh TReserveWords with Add, and Contains must then give the row's Found. The
// random test does the same with generated words, but takes its expected answer from a plain scan
// of the list, so the two look-ups must agree on folding, trail bytes and empty words.
struct TLookupCase {
  const char* Name;
  std::vector<std::string> Words;
  std::string Text;
  bool Found;
};

class ReserveWordLookup : public ::testing::TestWithParam<TLookupCase> {};

TEST_P(ReserveWordLookup, FindsWordsEqualIgnoringCase) {
  const TLookupCase& c = GetParam();
  TReserveWords words;
  for (const std::string& w : c.Words) words.Add(w);
  EXPECT_EQ(words.Contains(c.Text), c.Found) << c.Name;
}

const std::string kLong(100, 'q');  // past any fixed buffer

// Folding has to step by characters, not bytes: in 82 60 78 the first two bytes are one character,
// so just the final x may match X, while 82 61 and 82 41 stay different. The literals "\x82" "a"
// are split because a hex escape takes in following hex digits, and "\x82a" would be read as one
// escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReserveWordLookup,
    ::testing::Values(TLookupCase{"same letters", {"begin", "end"}, "end", true},
                      TLookupCase{"other case", {"begin"}, "BeGiN", true},
                      TLookupCase{"a prefix is not the word", {"begin"}, "beg", false},
                      TLookupCase{"the word is not a prefix", {"beg"}, "begin", false},
                      TLookupCase{"no words", {}, "x", false},
                      TLookupCase{"an empty word matches only the empty text", {""}, "", true},
                      TLookupCase{"empty text without an empty word", {"a"}, "", false},
                      TLookupCase{"long word, other case", {kLong}, std::string(100, 'Q'), true},
                      TLookupCase{"long word, one byte off", {kLong}, kLong.substr(1) + "r", false},
                      // A trail byte that looks like a letter is compared exactly.
                      TLookupCase{"trail byte not folded",
                                  {"\x82"
                                   "a"},
                                  "\x82"
                                  "A",
                                  false},
                      TLookupCase{"double-byte exact", {"\x82\x60x"}, "\x82\x60X", true},
                      TLookupCase{
                          "full-width letters keep their case", {"\x82\x60"}, "\x82\x81", false},
                      TLookupCase{"lone lead byte at the end", {"A\x82"}, "a\x82", true},
                      TLookupCase{"symbols", {"<", ">"}, ">", true}));

// Starts is indexed by a word's first byte, so 'e' stays false although "begin" contains it, and a
// letter must set both of its cases. Clear has to reset this table along with the words.
TEST(ReserveWords, DuplicatesIgnoringCaseAreKeptOnceAndStartsCoverBothCases) {
  TReserveWords words;
  words.Add("Begin");
  words.Add("BEGIN");
  words.Add("\x93\xfa");
  EXPECT_TRUE(words.Contains("begin"));
  EXPECT_TRUE(words.Starts()['b']);
  EXPECT_TRUE(words.Starts()['B']);
  EXPECT_TRUE(words.Starts()[0x93]);
  EXPECT_FALSE(words.Starts()['e']);
  words.Clear();
  EXPECT_TRUE(words.Empty());
  EXPECT_FALSE(words.Contains("begin"));
  EXPECT_FALSE(words.Starts()['b']);
}

// Against the string list's own comparison, which the editor's sorted word
// list used for its look-ups: random words over letters of both cases and
// lead and trail bytes.
TEST(ReserveWords, AgreesWithTheStringListComparison) {
  std::mt19937 random(31337u);
  // A letter becomes a trail byte when it follows 81, 82 or 93, so the same byte is folded in one
  // word and compared exactly in another.
  const std::string alphabet = "aAbB_\x82\x60\x81\x93";
  auto word = [&] {
    std::string w;
    for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0; --n)
      w += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    return w;
  };
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> list;
    TReserveWords words;
    for (int n = std::uniform_int_distribution<int>(0, 6)(random); n > 0; --n) {
      list.push_back(word());
      words.Add(list.back());
    }
    for (int probe = 0; probe < 20; ++probe) {
      const std::string text = word();
      bool expected = false;
      // With no words in the list the loop leaves expected false.
      for (const std::string& w : list) expected |= AnsiCompareText(w, text) == 0;
      ASSERT_EQ(words.Contains(text), expected) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace tarn::test
