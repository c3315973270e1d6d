// TokenColor and IsReserveWord: the colour object each token kind takes,
// the reserved-word colour, bracket item colours, and none without an editor.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

// Checks which colour a token takes, and the comparison and word list behind the reserved colour.
// A table row's text is parsed with the shared editor from AllOnEditor, and the first token must
// have the row's kind and colour object; colours are compared by pointer. Further tests cover a
// parser without an editor, a word continued from an earlier row, and a bracket item removed after
// parsing. The last two tests leave the parser out and call CompareIgnoringCase and TParserOptions
// directly.
struct TColorCase {
  const char* Name;
  std::string Text;  // its first token is looked at
  TTokenKind Kind;   // the kind it must have
  const TEditorColor* Color;
  // Test names show the case, not its bytes.
  friend void PrintTo(const TColorCase& c, std::ostream* os) { *os << c.Name; }
};

// Built on first use and then shared, so a test that changes settings needs an editor of its own.
// The order of AddBracket calls matters: "<!--" becomes item 0 and "{" item 1, the numbers the
// tables pass to ItemColor. The words "//x" and "{y}" are reserved on purpose, to clash with the
// commenter and a bracket.
TTestEditor& AllOnEditor() {
  static TTestEditor editor = [] {
    TTestEditor e;
    e.SetMail(true);
    e.SetUrl(true);
    e.SetCommenter("//");
    e.SetQuotation("\"");
    e.SetHexPrefix("0x");
    e.SetControlCode(true);
    e.AddBracket("<!--", "-->");
    e.AddBracket("{", "}");
    e.AddReserveWord("BEGIN");
    e.AddReserveWord("<");
    e.AddReserveWord("\x93\xfa\x96\x7b");  // 日本
    e.AddReserveWord("\x83\x41");          // ア
    e.AddReserveWord("//x");
    e.AddReserveWord("{y}");
    return e;
  }();
  return editor;
}

class TokenColors : public ::testing::TestWithParam<TColorCase> {};

TEST_P(TokenColors, ByKind) {
  const TColorCase& c = GetParam();
  // The constructor already stands on the first token, so no NextToken is needed; -1 means that no
  // bracket region is open at the start.
  TEditorParser parser(c.Text.c_str(), -1, &AllOnEditor());
  EXPECT_EQ(parser.TokenKind(), c.Kind) << c.Name;
  EXPECT_EQ(parser.TokenColor(), c.Color) << c.Name;
}

// Several kinds share a colour, such as int, float and hex with ccInt, which is why the kind is
// checked as well. "<!-- x" has no closing text and is still a bracket token.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TokenColors,
    ::testing::Values(TColorCase{"symbol", "+", tkSymbol, ClassColor(ccSymbol)},
                      TColorCase{"int", "12", tkInt, ClassColor(ccInt)},
                      TColorCase{"float", "1.5", tkFloat, ClassColor(ccInt)},
                      TColorCase{"hex", "0x1f", tkHex, ClassColor(ccInt)},
                      TColorCase{"word", "abc", tkAnk, ClassColor(ccAnk)},
                      TColorCase{"tab has none", "\t", tkTab, nullptr},
                      TColorCase{"double-byte symbol", "\x81\x41", tkDBSymbol, ClassColor(ccDBCS)},
                      TColorCase{"full-width number", "\x82\x50", tkDBNumber, ClassColor(ccDBCS)},
                      TColorCase{"full-width letter", "\x82\x60", tkDBAlpha, ClassColor(ccDBCS)},
                      TColorCase{"hiragana", "\x82\xa0", tkHiragana, ClassColor(ccDBCS)},
                      TColorCase{"katakana", "\x83\x4a", tkKatakana, ClassColor(ccDBCS)},
                      TColorCase{"kanji", "\x8a\xbf", tkKanji, ClassColor(ccDBCS)},
                      TColorCase{"kana symbol", "\xa1", tkKanaSymbol, ClassColor(ccDBCS)},
                      TColorCase{"kana", "\xb1", tkKana, ClassColor(ccDBCS)},
                      TColorCase{"url", "http://a", tkUrl, ClassColor(ccUrl)},
                      TColorCase{"mail", "a@b.c", tkMail, ClassColor(ccMail)},
                      TColorCase{"string", "\"s\"", tkString, ClassColor(ccStr)},
                      TColorCase{"control code", "#1", tkControlCode, ClassColor(ccStr)},
                      TColorCase{"control hex", "#$1", tkControlHex, ClassColor(ccStr)},
                      TColorCase{"comment", "// c", tkComment, ClassColor(ccComment)},
                      TColorCase{"bracket item 0", "<!-- x", tkBracket, ItemColor(0)},
                      TColorCase{"bracket item 1", "{x}", tkBracket, ItemColor(1)},
                      TColorCase{"end has none", "", tkEnd, nullptr}));

// The whole token is looked up, so "beginx" keeps ccAnk although it starts with a reserved word.
// For comments and brackets the kind decides first, even when their full text is in the list.
INSTANTIATE_TEST_SUITE_P(
    ReservedWords, TokenColors,
    ::testing::Values(
        TColorCase{"reserved ignoring letter case", "begin", tkAnk, ClassColor(ccReserve)},
        TColorCase{"a longer word is not reserved", "beginx", tkAnk, ClassColor(ccAnk)},
        TColorCase{"a reserved symbol", "<", tkSymbol, ClassColor(ccReserve)},
        TColorCase{"a reserved kanji word", "\x93\xfa\x96\x7b", tkKanji, ClassColor(ccReserve)},
        // 83 61 differs from the reserved 83 41 only in a trail byte that
        // reads like the other case of a letter.
        TColorCase{"trail bytes are not case-folded", "\x83\x61", tkKatakana, ClassColor(ccDBCS)},
        TColorCase{"a comment is never reserved", "//x", tkComment, ClassColor(ccComment)},
        TColorCase{"a bracket is never reserved", "{y}", tkBracket, ItemColor(1)}));

TEST(TokenColor, NoneWithoutAnEditor) {
  for (const char* text : {"abc", "12", "+", "\x82\xa0", "\t"}) {
    TEditorParser parser(text);
    // The end token has no colour either, so this rules out a null colour that comes merely from
    // having no token.
    EXPECT_NE(parser.TokenKind(), tkEnd) << text;
    EXPECT_EQ(parser.TokenColor(), nullptr) << text;
    EXPECT_FALSE(parser.IsReserveWord()) << text;
  }
}

TEST(TokenColor, ReserveRestTakesTheReservedColour) {
  // Stands for "begin" cut after "be": "gin" is not in the word list, so its colour can come just
  // from the kind passed in. That kind covers one token, and the x after it is coloured as an
  // ordinary word.
  TEditorParser parser("gin x", tkReserveRest, -1, &AllOnEditor());
  EXPECT_EQ(parser.TokenKind(), tkReserveRest);
  EXPECT_EQ(parser.TokenString(), "gin");
  EXPECT_EQ(parser.TokenColor(), ClassColor(ccReserve));
  parser.NextToken();
  EXPECT_EQ(parser.TokenColor(), ClassColor(ccAnk));
}

TEST(TokenColor, AColourOfAnItemThatIsGoneIsNone) {
  TTestEditor editor;
  editor.AddBracket("{", "}");
  TEditorParser parser("{x}", -1, &editor);
  ASSERT_EQ(parser.TokenKind(), tkBracket);
  // The parser still holds a token of item 0 while the list is now empty. TokenColor therefore has
  // to check the index against the editor's current brackets when it is called, not rely on what
  // was there during parsing.
  editor.Brackets.clear();
  EXPECT_EQ(parser.TokenColor(), nullptr);
}

struct TCompareCase {
  std::string A;
  std::string B;
  int Sign;
};

// Trail bytes are ordered by value, so 83 41 comes before 83 61, yet a letter after a complete
// double-byte character is folded again. When one text is a prefix of the other, the longer one
// sorts later, as "abc" does against "ab".
TEST(ReserveWordCompare, IgnoresAsciiCaseOnly) {
  const std::vector<TCompareCase> cases = {
      {"begin", "BEGIN", 0},
      {"Begin", "begiN", 0},
      {"abc", "abd", -1},
      {"abc", "ab", 1},
      {"", "", 0},
      {"\x83\x41", "\x83\x61", -1},
      {"\x83\x61", "\x83\x41", 1},
      {"\x83\x41"
       "a",
       "\x83\x41"
       "A",
       0},
  };
  for (const TCompareCase& c : cases) {
    int r = CompareIgnoringCase(c.A, c.B);
    // Reduces the result to -1, 0 or 1, since just its sign matters: for r = 5 this gives 1 - 0 =
    // 1.
    EXPECT_EQ((r > 0) - (r < 0), c.Sign) << c.A << " vs " << c.B;
  }
}

// The first spelling stays when a duplicate arrives, and the list comes back sorted: "do" is added
// last but stands first.
TEST(ReserveWordCompare, ListIgnoresDuplicatesThatDifferInCase) {
  TParserOptions options;
  options.AddReserveWord("while");
  options.AddReserveWord("WHILE");
  options.AddReserveWord("do");
  EXPECT_EQ(options.ReserveWords(), (std::vector<std::string>{"do", "while"}));
  EXPECT_TRUE(options.IsReserveWord("While"));
  EXPECT_FALSE(options.IsReserveWord("whil"));
}

}  // namespace
}  // namespace tarn::test
