// Token kinds without an editor (plain mode): numbers, words, symbols, tabs,
// blanks, line ends, and the double-byte and half-width kana classes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

struct TPlainCase {
  const char* Name;
  // Reaches the parser through c_str, so it is read up to its terminating NUL.
  std::string Text;
  std::vector<TTok> Expected;
  // Test names show the case, not its bytes.
  friend void PrintTo(const TPlainCase& c, std::ostream* os) { *os << c.Name; }
};

// One fixture for the four groups of cases, which differ only in the kind of text they cover.
class PlainTokens : public ::testing::TestWithParam<TPlainCase> {};

TEST_P(PlainTokens, Kinds) {
  const TPlainCase& c = GetParam();
  // Built from the text alone, so quotes, brackets, reserved words and the like have no settings
  // to act on.
  TEditorParser parser(c.Text.c_str());
  // The whole list is compared, kinds and bytes, so text that makes no token, such as blanks,
  // shows up as a gap and not as an entry.
  EXPECT_EQ(Collect(parser), c.Expected) << c.Name;
}

// A full stop belongs to the number if a digit or an exponent letter follows: "3.25" and "7.e5"
// are single tokens, "3.x" is not. The kind turns to tkFloat even where the full stop is left out,
// so "12. " gives the float "12" and a symbol.
std::vector<TPlainCase> NumberCases() {
  // An exponent letter is taken without digits after it, and so is its sign: "12e" and "1e+" are
  // whole floats. A number has at most one full stop and none after the exponent, so "1.5e2.5"
  // breaks into "1.5e2", "." and the integer "5".
  return {
      {"float with fraction and signed exponent", "12.5e+3", {{tkFloat, "12.5e+3"}}},
      {"full stop then blank is not part of the number",
       "12. ",
       {{tkFloat, "12"}, {tkSymbol, "."}}},
      {"exponent letter with nothing after it", "12e", {{tkFloat, "12e"}}},
      {"hex without a prefix is a number and a word", "0x1F", {{tkInt, "0"}, {tkAnk, "x1F"}}},
      {"integer", "4096", {{tkInt, "4096"}}},
      {"fraction", "3.25", {{tkFloat, "3.25"}}},
      {"exponent right after the full stop", "7.e5", {{tkFloat, "7.e5"}}},
      {"full stop then a letter", "3.x", {{tkFloat, "3"}, {tkSymbol, "."}, {tkAnk, "x"}}},
      {"negative exponent then a word", "1e-5x", {{tkFloat, "1e-5"}, {tkAnk, "x"}}},
      {"sign without digits", "1e+", {{tkFloat, "1e+"}}},
      {"capital exponent letter", "2E10", {{tkFloat, "2E10"}}},
      {"digits then letters", "42abc", {{tkInt, "42"}, {tkAnk, "abc"}}},
      {"second full stop starts new tokens",
       "1.2.3",
       {{tkFloat, "1.2"}, {tkSymbol, "."}, {tkInt, "3"}}},
      {"full stop at the very end", "9.", {{tkFloat, "9"}, {tkSymbol, "."}}},
      {"fraction exponent then fraction",
       "1.5e2.5",
       {{tkFloat, "1.5e2"}, {tkSymbol, "."}, {tkInt, "5"}}},
  };
}

// Letters, digits and underscores run together, while tabs and punctuation make one token per
// byte, even in pairs such as "+=".
std::vector<TPlainCase> SingleByteCases() {
  // Bytes 0x08 and 0x0B have entries of their own in the method table, AnkProc and DBSymbolProc.
  // Those entries serve resumed tokens, so such bytes in a text must be skipped before the table
  // is consulted; otherwise they would give tokens. CR and LF are passed over in the same way.
  return {
      {"words with underscores and digits", "_foo1 Bar", {{tkAnk, "_foo1"}, {tkAnk, "Bar"}}},
      {"a tab is its own token", "a\tb", {{tkAnk, "a"}, {tkTab, "\t"}, {tkAnk, "b"}}},
      {"two tabs are two tokens", "\t\t", {{tkTab, "\t"}, {tkTab, "\t"}}},
      {"spaces make no token", "  a   b  ", {{tkAnk, "a"}, {tkAnk, "b"}}},
      {"control bytes are skipped", "\x01\x02x\x1f\x08y\x0b", {{tkAnk, "x"}, {tkAnk, "y"}}},
      {"html comment opener is four symbols",
       "<!--",
       {{tkSymbol, "<"}, {tkSymbol, "!"}, {tkSymbol, "-"}, {tkSymbol, "-"}}},
      {"url prefix is a word and a colon",
       "http://x",
       {{tkAnk, "http"}, {tkSymbol, ":"}, {tkSymbol, "/"}, {tkSymbol, "/"}, {tkAnk, "x"}}},
      {"bytes without a class are symbols",
       "\x7f\x80\xa0\xfd\xfe\xff",
       {{tkSymbol, "\x7f"},
        {tkSymbol, "\x80"},
        {tkSymbol, "\xa0"},
        {tkSymbol, "\xfd"},
        {tkSymbol, "\xfe"},
        {tkSymbol, "\xff"}}},
      {"punctuation one byte each",
       "a+=b;",
       {{tkAnk, "a"}, {tkSymbol, "+"}, {tkSymbol, "="}, {tkAnk, "b"}, {tkSymbol, ";"}}},
      {"quote and hash are symbols without settings",
       "\"#1",
       {{tkSymbol, "\""}, {tkSymbol, "#"}, {tkInt, "1"}}},
      // Rows hold no line breaks; in other texts they are blanks.
      {"CR LF between tokens is skipped", "a\r\nb", {{tkAnk, "a"}, {tkAnk, "b"}}},
      {"LF between tokens is skipped", "a\nb", {{tkAnk, "a"}, {tkAnk, "b"}}},
      {"CR between tokens is skipped", "a b\rc", {{tkAnk, "a"}, {tkAnk, "b"}, {tkAnk, "c"}}},
      {"empty text", "", {}},
      {"only blanks", " \x01 ", {}},
  };
}

// A run goes on while the characters stay in one class. Some symbols can extend a run but not
// begin one: 81 5B joins hiragana or katakana before it, and 81 43 and 81 44 join full-width
// digits, yet at the start of a text they are symbols.
std::vector<TPlainCase> DoubleByteCases() {
  // The trail byte decides the class within a lead. Under 82, trails 4F to 58 are digits, 60 to 79
  // and 81 to 9A letters, and 9F to F1 hiragana; the cases place symbols just outside these
  // limits. Under 83, katakana ends at 96. Trails must be consumed with their lead: in 8C 30 31
  // the byte 30 belongs to the kanji and only 31 is a number.
  return {
      {"hiragana run", "\x82\xa0\x82\xa2\x82\xa4", {{tkHiragana, "\x82\xa0\x82\xa2\x82\xa4"}}},
      {"hiragana with prolonged-sound mark",
       "\x82\xa0\x81\x5b",
       {{tkHiragana, "\x82\xa0\x81\x5b"}}},
      {"hiragana with minus sign",
       "\x82\xa0\x81\x7c\x82\xa2",
       {{tkHiragana, "\x82\xa0\x81\x7c\x82\xa2"}}},
      {"prolonged-sound mark alone is a symbol",
       "\x81\x5b\x82\xa0",
       {{tkDBSymbol, "\x81\x5b"}, {tkHiragana, "\x82\xa0"}}},
      {"kanji then hiragana are two tokens",
       "\x8a\xbf\x8e\x9a\x82\xa0",
       {{tkKanji, "\x8a\xbf\x8e\x9a"}, {tkHiragana, "\x82\xa0"}}},
      {"hiragana then kanji are two tokens",
       "\x82\xa0\x8a\xbf",
       {{tkHiragana, "\x82\xa0"}, {tkKanji, "\x8a\xbf"}}},
      {"katakana with prolonged-sound mark",
       "\x83\x4a\x83\x5e\x81\x5b",
       {{tkKatakana, "\x83\x4a\x83\x5e\x81\x5b"}}},
      {"katakana range ends at 96",
       "\x83\x40\x83\x96\x83\x9f",
       {{tkKatakana, "\x83\x40\x83\x96"}, {tkDBSymbol, "\x83\x9f"}}},
      {"greek letters are one symbol each",
       "\x83\x9f\x83\xa0",
       {{tkDBSymbol, "\x83\x9f"}, {tkDBSymbol, "\x83\xa0"}}},
      {"katakana then hiragana",
       "\x83\x4a\x82\xa0",
       {{tkKatakana, "\x83\x4a"}, {tkHiragana, "\x82\xa0"}}},
      {"full-width number with comma and full stop",
       "\x82\x50\x82\x51\x81\x43\x82\x52\x81\x44\x82\x53",
       {{tkDBNumber, "\x82\x50\x82\x51\x81\x43\x82\x52\x81\x44\x82\x53"}}},
      {"full-width comma alone is a symbol",
       "\x81\x43\x82\x50",
       {{tkDBSymbol, "\x81\x43"}, {tkDBNumber, "\x82\x50"}}},
      {"full-width digits range",
       "\x82\x4f\x82\x58\x82\x59",
       {{tkDBNumber, "\x82\x4f\x82\x58"}, {tkDBSymbol, "\x82\x59"}}},
      {"full-width letters upper and lower",
       "\x82\x60\x82\x79\x82\x81\x82\x9a",
       {{tkDBAlpha, "\x82\x60\x82\x79\x82\x81\x82\x9a"}}},
      {"full-width letter then digit",
       "\x82\x60\x82\x50",
       {{tkDBAlpha, "\x82\x60"}, {tkDBNumber, "\x82\x50"}}},
      {"lead 82 symbol trails one character each",
       "\x82\x40\x82\x4e\x82\x5f\x82\x7a\x82\x80\x82\x9b\x82\x9e\x82\xf2\x82\xfc",
       {{tkDBSymbol, "\x82\x40"},
        {tkDBSymbol, "\x82\x4e"},
        {tkDBSymbol, "\x82\x5f"},
        {tkDBSymbol, "\x82\x7a"},
        {tkDBSymbol, "\x82\x80"},
        {tkDBSymbol, "\x82\x9b"},
        {tkDBSymbol, "\x82\x9e"},
        {tkDBSymbol, "\x82\xf2"},
        {tkDBSymbol, "\x82\xfc"}}},
      {"hiragana range 9F to F1", "\x82\x9f\x82\xf1", {{tkHiragana, "\x82\x9f\x82\xf1"}}},
      {"symbols of leads 81 and 84 to 87",
       "\x81\x41\x84\x9f\x85\x40\x86\x40\x87\x40",
       {{tkDBSymbol, "\x81\x41"},
        {tkDBSymbol, "\x84\x9f"},
        {tkDBSymbol, "\x85\x40"},
        {tkDBSymbol, "\x86\x40"},
        {tkDBSymbol, "\x87\x40"}}},
      {"kanji of every lead range in one run",
       "\x88\x9f\x9f\xfc\xe0\x40\xfc\x4b",
       {{tkKanji, "\x88\x9f\x9f\xfc\xe0\x40\xfc\x4b"}}},
      {"half-width katakana run",
       "\xb1\xb2\xb3\xb0\xde\xa6",
       {{tkKana, "\xb1\xb2\xb3\xb0\xde\xa6"}}},
      {"half-width kana punctuation one byte each",
       "\xa1\xa2\xa3\xa4\xa5",
       {{tkKanaSymbol, "\xa1"},
        {tkKanaSymbol, "\xa2"},
        {tkKanaSymbol, "\xa3"},
        {tkKanaSymbol, "\xa4"},
        {tkKanaSymbol, "\xa5"}}},
      {"a trail byte that looks like a letter stays in its character",
       "\x83\x41\x82\x61x",
       {{tkKatakana, "\x83\x41"}, {tkDBAlpha, "\x82\x61"}, {tkAnk, "x"}}},
      {"a trail byte that looks like a digit stays in its character",
       "\x8c\x30\x31",
       {{tkKanji, "\x8c\x30"}, {tkInt, "1"}}},
  };
}

// Bytes that are not Shift_JIS characters: still never split, never read
// past the end.
std::vector<TPlainCase> MalformedCases() {
  // A lead byte takes whatever byte follows, even a blank or a tab, but not the terminating NUL:
  // at the very end it stands alone, as a symbol or as the last byte of a kanji run. Some literals
  // are split in two because a hex escape swallows every hex digit behind it, so "\x20a" would be
  // read as one escape.
  return {
      {"lead 82 with a trail below 40 is one character",
       "\x82\x20"
       "a",
       {{tkDBSymbol, "\x82\x20"}, {tkAnk, "a"}}},
      {"lead 83 with trail F1 is one character",
       "\x83\xf1\x82\xa0",
       {{tkDBSymbol, "\x83\xf1"}, {tkHiragana, "\x82\xa0"}}},
      {"lead 82 at the very end", "a\x82", {{tkAnk, "a"}, {tkDBSymbol, "\x82"}}},
      {"lead 83 at the very end", "\x83", {{tkDBSymbol, "\x83"}}},
      {"lead 81 at the very end", "\x81", {{tkDBSymbol, "\x81"}}},
      {"kanji lead at the very end", "\x8a\xbf\x8a", {{tkKanji, "\x8a\xbf\x8a"}}},
      {"hiragana then a lone lead",
       "\x82\xa0\x82",
       {{tkHiragana, "\x82\xa0"}, {tkDBSymbol, "\x82"}}},
      {"kanji lead with a tab trail",
       "\x8a\x09"
       "b",
       {{tkKanji, "\x8a\x09"}, {tkAnk, "b"}}},
  };
}

// The first argument becomes a prefix of the test names, which keeps the groups apart although
// they share one fixture and one test body.
INSTANTIATE_TEST_SUITE_P(Numbers, PlainTokens, ::testing::ValuesIn(NumberCases()));
INSTANTIATE_TEST_SUITE_P(SingleBytes, PlainTokens, ::testing::ValuesIn(SingleByteCases()));
INSTANTIATE_TEST_SUITE_P(DoubleBytes, PlainTokens, ::testing::ValuesIn(DoubleByteCases()));
INSTANTIATE_TEST_SUITE_P(Malformed, PlainTokens, ::testing::ValuesIn(MalformedCases()));

TEST(PlainTokensText, StopsAtAnEmbeddedNul) {
  // An array, because the NUL in the middle is the point: the bytes "cd" lie behind it and must
  // not turn up as a token.
  const char text[] = {'a', 'b', 0, 'c', 'd', 0};
  TEditorParser parser(text);
  EXPECT_EQ(Collect(parser), (std::vector<TTok>{{tkAnk, "ab"}}));
}

TEST(PlainTokensText, PositionsAndLengthsAreByteOffsets) {
  // Offsets in this text: the tab is at 0, the two-byte character at 1 and 2, a blank at 3, "ab"
  // at 4 and 5, two blanks at 6 and 7, and "12" at 8 and 9. Blanks give no token but still count
  // towards the positions behind them.
  const std::string text = "\t\x82\xa0 ab  12";
  TEditorParser parser(text.c_str());
  std::vector<TPosTok> toks = CollectPositions(parser, text.size());
  // Ends the test if the count is wrong, since the lines below index four elements.
  ASSERT_EQ(toks.size(), 4u);
  EXPECT_EQ(toks[0].Pos, 0);
  EXPECT_EQ(toks[0].Length, 1);
  EXPECT_EQ(toks[1].Pos, 1);
  EXPECT_EQ(toks[1].Length, 2);
  EXPECT_EQ(toks[2].Pos, 4);
  EXPECT_EQ(toks[2].Length, 2);
  EXPECT_EQ(toks[3].Pos, 8);
  EXPECT_EQ(toks[3].Length, 2);
}

TEST(PlainTokensText, FirstTokenIsReadyAfterConstructionAndEndRepeats) {
  TEditorParser parser("x");
  // Construction already reads the first token, so calling NextToken before looking at it would
  // skip "x".
  EXPECT_EQ(parser.TokenKind(), tkAnk);
  EXPECT_EQ(parser.TokenString(), "x");
  // Once the end is reached, further calls give tkEnd again with length 0, and the position stays
  // at 1, just behind the last byte.
  EXPECT_EQ(parser.NextToken(), tkEnd);
  EXPECT_EQ(parser.TokenLength(), 0);
  EXPECT_EQ(parser.NextToken(), tkEnd);
  EXPECT_EQ(parser.TokenPos(), 1);
}

TEST(PlainTokensText, NullTextIsEmpty) {
  // A null pointer acts like "": the first token is already the end, at offset 0.
  TEditorParser parser(nullptr);
  EXPECT_EQ(parser.TokenKind(), tkEnd);
  EXPECT_EQ(parser.TokenPos(), 0);
}

}  // namespace
}  // namespace tarn::test
