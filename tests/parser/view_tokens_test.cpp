// Tokens that the view settings switch on: mail addresses, URLs, comments,
// quoted strings, prefixed hex numbers, control codes and bracketed regions,
// and the order in which they are tried.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

using TSetup = std::function<void(TTestEditor&)>;

// One row of a token table. Text and Expected hold raw Shift-JIS bytes, so a double-byte character
// is written as two hex escapes. A row with nullptr as Setup runs on the default settings.
struct TViewCase {
  const char* Name;
  TSetup Setup;
  std::string Text;
  std::vector<TTok> Expected;
  // Test names show the case, not its bytes.
  friend void PrintTo(const TViewCase& c, std::ostream* os) { *os << c.Name; }
};

class ViewTokens : public ::testing::TestWithParam<TViewCase> {};

TEST_P(ViewTokens, Kinds) {
  const TViewCase& c = GetParam();
  TTestEditor editor;
  // A nullptr row becomes an empty std::function, and calling that would throw
  // std::bad_function_call.
  if (c.Setup) c.Setup(editor);
  // The start state -1 means outside a region, with brackets active. The parser is given the
  // editor's address, so the editor is declared first and outlives it.
  TEditorParser parser(c.Text.c_str(), -1, &editor);
  // The constructor has already read the first token, so Collect starts there without a NextToken
  // call. Spaces between tokens produce no token of their own: "a /b" is expected as a, / and b.
  EXPECT_EQ(Collect(parser), c.Expected) << c.Name;
}

// This and the helpers below return a closure instead of changing an editor, because the tables
// are built before the editor of the test exists. The test body runs the closure on its own fresh
// editor.
TSetup Mail() {
  return [](TTestEditor& e) { e.SetMail(true); };
}
TSetup Url() {
  return [](TTestEditor& e) { e.SetUrl(true); };
}
TSetup MailAndUrl() {
  return [](TTestEditor& e) {
    e.SetMail(true);
    e.SetUrl(true);
  };
}
// The text is captured by value, since the closure runs long after the parameter is gone.
TSetup Commenter(std::string s) {
  return [s](TTestEditor& e) { e.SetCommenter(s); };
}
TSetup Quote(std::string q) {
  return [q](TTestEditor& e) { e.SetQuotation(q); };
}
TSetup Hex(std::string p) {
  return [p](TTestEditor& e) { e.SetHexPrefix(p); };
}
TSetup Control() {
  return [](TTestEditor& e) { e.SetControlCode(true); };
}
TSetup HtmlComment() {
  return [](TTestEditor& e) { e.AddBracket("<!--", "-->"); };
}

std::vector<TViewCase> MailCases() {
  return {
      {"letters at letters full stop letters", Mail(), "abc@def.ghi", {{tkMail, "abc@def.ghi"}}},
      {"no full stop after the at sign",
       Mail(),
       "abc@def",
       {{tkAnk, "abc"}, {tkSymbol, "@"}, {tkAnk, "def"}}},
      {"beginning with the at sign",
       Mail(),
       "@abc.de",
       {{tkSymbol, "@"}, {tkAnk, "abc"}, {tkSymbol, "."}, {tkAnk, "de"}}},
      {"full stops before the at sign and after the first one",
       Mail(),
       "a.b@c.d.e f",
       {{tkMail, "a.b@c.d.e"}, {tkAnk, "f"}}},
      {"ends at the first byte that is no mail character",
       Mail(),
       "x@y.z(w",
       {{tkMail, "x@y.z"}, {tkSymbol, "("}, {tkAnk, "w"}}},
      {"mail punctuation belongs to the address",
       Mail(),
       "a-b_c!@x.y~z;",
       {{tkMail, "a-b_c!@x.y~z;"}}},
      {"a double-byte character stops the look-ahead",
       Mail(),
       "abc@de\x82\xa0.f",
       {{tkAnk, "abc"},
        {tkSymbol, "@"},
        {tkAnk, "de"},
        {tkHiragana, "\x82\xa0"},
        {tkSymbol, "."},
        {tkAnk, "f"}}},
      {"after kanji",
       Mail(),
       "\x8a\xbf"
       "a@b.c",
       {{tkKanji, "\x8a\xbf"}, {tkMail, "a@b.c"}}},
      {"mail off: an ordinary word",
       nullptr,
       "abc@def.ghi",
       {{tkAnk, "abc"}, {tkSymbol, "@"}, {tkAnk, "def"}, {tkSymbol, "."}, {tkAnk, "ghi"}}},
  };
}

std::vector<TViewCase> UrlCases() {
  return {
      {"http with path, query and fragment",
       Url(),
       "http://example.com/a?b=c#d x",
       {{tkUrl, "http://example.com/a?b=c#d"}, {tkAnk, "x"}}},
      {"https", Url(), "https://x.y/%7e+z", {{tkUrl, "https://x.y/%7e+z"}}},
      {"ftp", Url(), "ftp://f.g", {{tkUrl, "ftp://f.g"}}},
      {"www", Url(), "www.abc.jp/", {{tkUrl, "www.abc.jp/"}}},
      {"the prefix alone", Url(), "http:", {{tkUrl, "http:"}}},
      {"ends at the first byte that is no URL character",
       Url(),
       "http://a.b/c(d)",
       {{tkUrl, "http://a.b/c"}, {tkSymbol, "("}, {tkAnk, "d"}, {tkSymbol, ")"}}},
      {"ends before double-byte text",
       Url(),
       "http://a.b\x82\xa0",
       {{tkUrl, "http://a.b"}, {tkHiragana, "\x82\xa0"}}},
      {"capital letter in the prefix",
       Url(),
       "Http://x",
       {{tkAnk, "Http"}, {tkSymbol, ":"}, {tkSymbol, "/"}, {tkSymbol, "/"}, {tkAnk, "x"}}},
      {"capital WWW", Url(), "WWW.x", {{tkAnk, "WWW"}, {tkSymbol, "."}, {tkAnk, "x"}}},
      {"a word that starts like a prefix", Url(), "httpd www", {{tkAnk, "httpd"}, {tkAnk, "www"}}},
      {"url off: word and colon",
       nullptr,
       "http://x",
       {{tkAnk, "http"}, {tkSymbol, ":"}, {tkSymbol, "/"}, {tkSymbol, "/"}, {tkAnk, "x"}}},
      {"the at sign is no URL character",
       MailAndUrl(),
       "http://u@h.c",
       {{tkUrl, "http://u"}, {tkSymbol, "@"}, {tkAnk, "h"}, {tkSymbol, "."}, {tkAnk, "c"}}},
      {"mail is tried before URL", MailAndUrl(), "www.a@b.c", {{tkMail, "www.a@b.c"}}},
  };
}

// The commenter is compared as plain bytes at the start of a token, without a check for a word
// boundary, so "rem" turns "remark x" into a comment. A partial match has no effect: one "/" of
// "//" stays a symbol. Once matched, the token takes the rest of the text, spaces and double-byte
// characters included.
std::vector<TViewCase> CommentCases() {
  return {
      {"to the end of the row",
       Commenter("//"),
       "a // b \x82\xa0 c",
       {{tkAnk, "a"}, {tkComment, "// b \x82\xa0 c"}}},
      {"the commenter alone", Commenter("//"), "//", {{tkComment, "//"}}},
      {"half a commenter is a symbol",
       Commenter("//"),
       "a /b",
       {{tkAnk, "a"}, {tkSymbol, "/"}, {tkAnk, "b"}}},
      {"one-byte commenter", Commenter(";"), "x;y", {{tkAnk, "x"}, {tkComment, ";y"}}},
      {"a word commenter matches a prefix of a word",
       Commenter("rem"),
       "remark x",
       {{tkComment, "remark x"}}},
      {"no commenter", nullptr, "//x", {{tkSymbol, "/"}, {tkSymbol, "/"}, {tkAnk, "x"}}},
  };
}

// The same character opens and closes a string, and two in a row inside it stand for one. In
// """x"y the first quote opens, the next two are a doubled quote, and the one after x closes,
// which leaves y as a word. The scan goes by whole characters: in 82 22 the byte 22 is a trail
// byte and does not close the string. For the same reason the quote 81 75 is not found in 81 41,
// which shares just the lead byte. Further characters in the setting are ignored, so 81 76 plays
// no part.
std::vector<TViewCase> QuoteCases() {
  return {
      {"a doubled quote belongs to the string",
       Quote("\""),
       "say \"a\"\"b\" end",
       {{tkAnk, "say"}, {tkString, "\"a\"\"b\""}, {tkAnk, "end"}}},
      {"an unclosed string runs to the end",
       Quote("\""),
       "x \"abc d",
       {{tkAnk, "x"}, {tkString, "\"abc d"}}},
      {"empty string", Quote("\""), "\"\"x", {{tkString, "\"\""}, {tkAnk, "x"}}},
      {"three quotes open a string holding a quote",
       Quote("\""),
       "\"\"\"x\"y",
       {{tkString, "\"\"\"x\""}, {tkAnk, "y"}}},
      {"double-byte text inside", Quote("\""), "\"\x82\xa0\"", {{tkString, "\"\x82\xa0\""}}},
      {"a trail byte equal to the quote does not close",
       Quote("\""),
       "\"\x82\x22x\"y",
       {{tkString, "\"\x82\x22x\""}, {tkAnk, "y"}}},
      {"only the first character is the quote",
       Quote("'\""),
       "'it''s' \"x",
       {{tkString, "'it''s'"}, {tkSymbol, "\""}, {tkAnk, "x"}}},
      {"a double-byte quote character",
       Quote("\x81\x75\x81\x76"),
       "x\x81\x75"
       "ab\x81\x75y",
       {{tkAnk, "x"},
        {tkString,
         "\x81\x75"
         "ab\x81\x75"},
        {tkAnk, "y"}}},
      {"a double-byte quote matches whole characters only",
       Quote("\x81\x75"),
       "\x81\x41x",
       {{tkDBSymbol, "\x81\x41"}, {tkAnk, "x"}}},
      {"no quote", nullptr, "\"a\"", {{tkSymbol, "\""}, {tkAnk, "a"}, {tkSymbol, "\""}}},
  };
}

// Prefixes are tried at the start of a token only, which is why "10x1" gives the number 10 and the
// word x1. The digits after a prefix may be missing: "0xZ" yields the hex token "0x" and then the
// word Z, and a lone "#" is still a control code. The dollar after the hash decides between
// tkControlCode, with decimal digits, and tkControlHex, with hex digits.
std::vector<TViewCase> NumberPrefixCases() {
  return {
      {"hex prefix is tested before the table", Hex("0x"), "0x1F", {{tkHex, "0x1F"}}},
      {"prefix ignoring letter case", Hex("0x"), "0X1fA9 0", {{tkHex, "0X1fA9"}, {tkInt, "0"}}},
      {"prefix alone", Hex("0x"), "0x", {{tkHex, "0x"}}},
      {"prefix then no hex digit", Hex("0x"), "0xZ", {{tkHex, "0x"}, {tkAnk, "Z"}}},
      {"prefix inside a number is not looked for",
       Hex("0x"),
       "10x1",
       {{tkInt, "10"}, {tkAnk, "x1"}}},
      {"dollar prefix", Hex("$"), "$FF;", {{tkHex, "$FF"}, {tkSymbol, ";"}}},
      {"letter prefix ignoring case", Hex("&h"), "&HFF", {{tkHex, "&HFF"}}},
      {"control code", Control(), "#123 x", {{tkControlCode, "#123"}, {tkAnk, "x"}}},
      {"control hex", Control(), "#$1Fa", {{tkControlHex, "#$1Fa"}}},
      {"hash alone", Control(), "#", {{tkControlCode, "#"}}},
      {"hash and dollar alone", Control(), "#$", {{tkControlHex, "#$"}}},
      {"hash then a letter", Control(), "#a", {{tkControlCode, "#"}, {tkAnk, "a"}}},
      {"control codes off", nullptr, "#12", {{tkSymbol, "#"}, {tkInt, "12"}}},
      {"control codes are tried before the hex prefix",
       [](TTestEditor& e) {
         // Both settings claim the hash here. If the hex prefix were tried first, "#12" would come
         // out as tkHex.
         e.SetControlCode(true);
         e.SetHexPrefix("#");
       },
       "#12 #$A",
       {{tkControlCode, "#12"}, {tkControlHex, "#$A"}}},
  };
}

// The search for the right text starts after the last byte of the left text, so the two cannot
// share bytes. In "<!---->x" the four bytes "<!--" are followed by a full "-->" and the region
// closes; in "<!-->x" just ">x" remains and the region stays open to the end. In the row with 81
// 40 the trail byte 40 equals "@", but the search steps over whole characters and closes at the
// real "@". An empty right text stops the tokens at the opening bracket, so neither "{" nor b is
// reported.
std::vector<TViewCase> BracketCases() {
  return {
      {"a region within the row",
       HtmlComment(),
       "a <!-- b --> c",
       {{tkAnk, "a"}, {tkBracket, "<!-- b -->"}, {tkAnk, "c"}}},
      {"a region open at the end", HtmlComment(), "<!-- open", {{tkBracket, "<!-- open"}}},
      {"empty region", HtmlComment(), "<!---->x", {{tkBracket, "<!---->"}, {tkAnk, "x"}}},
      {"the right text must follow the left one", HtmlComment(), "<!-->x", {{tkBracket, "<!-->x"}}},
      {"the right text is matched at character boundaries only",
       [](TTestEditor& e) { e.AddBracket("<<", "@"); },
       "<<\x81\x40@z",
       {{tkBracket, "<<\x81\x40@"}, {tkAnk, "z"}}},
      {"items are tried in collection order",
       [](TTestEditor& e) {
         // Item 0 matches the first byte and wins although item 1 would match more, so the region
         // closes at the first ">". The rest, "b-->", is read as ordinary tokens.
         e.AddBracket("<", ">");
         e.AddBracket("<!--", "-->");
       },
       "<!--a>b-->",
       {{tkBracket, "<!--a>"}, {tkAnk, "b"}, {tkSymbol, "-"}, {tkSymbol, "-"}, {tkSymbol, ">"}}},
      {"the longer item first",
       [](TTestEditor& e) {
         // In this order "<!--" takes the comment, and "<i>", which does not match it, falls
         // through to item 1.
         e.AddBracket("<!--", "-->");
         e.AddBracket("<", ">");
       },
       "<!--a>b--> <i>",
       {{tkBracket, "<!--a>b-->"}, {tkBracket, "<i>"}}},
      {"an empty left text never opens a region",
       [](TTestEditor& e) { e.AddBracket("", "x"); },
       "abc",
       {{tkAnk, "abc"}}},
      {"an empty right text ends the tokens",
       [](TTestEditor& e) { e.AddBracket("{", ""); },
       "a { b",
       {{tkAnk, "a"}}},
      {"brackets are tried before mail addresses",
       [](TTestEditor& e) {
         e.SetMail(true);
         e.AddBracket("ab", "cd");
       },
       "ab@x.y cd",
       {{tkBracket, "ab@x.y cd"}}},
      {"a bracket is tried before a comment",
       [](TTestEditor& e) {
         // The commenter is a prefix of the left text, so a comment tried first would swallow the
         // row from its first byte. "<!y" lacks the two hyphens and is left to the commenter.
         e.SetCommenter("<!");
         e.AddBracket("<!--", "-->");
       },
       "<!--x--> <!y",
       {{tkBracket, "<!--x-->"}, {tkComment, "<!y"}}},
  };
}

// ValuesIn builds each table when the tests are registered. The tests are numbered by row, so a
// row added in the middle shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Mail, ViewTokens, ::testing::ValuesIn(MailCases()));
INSTANTIATE_TEST_SUITE_P(Url, ViewTokens, ::testing::ValuesIn(UrlCases()));
INSTANTIATE_TEST_SUITE_P(Comment, ViewTokens, ::testing::ValuesIn(CommentCases()));
INSTANTIATE_TEST_SUITE_P(Quote, ViewTokens, ::testing::ValuesIn(QuoteCases()));
INSTANTIATE_TEST_SUITE_P(NumberPrefix, ViewTokens, ::testing::ValuesIn(NumberPrefixCases()));
INSTANTIATE_TEST_SUITE_P(Bracket, ViewTokens, ::testing::ValuesIn(BracketCases()));

// --- bracket state -------------------------------------------------------------------

TEST(BracketState, ClosingAndOpeningUpdateTheState) {
  TTestEditor editor;
  editor.AddBracket("{", "}");
  editor.AddBracket("<!--", "-->");
  TEditorParser parser("x {a} <!-- b", -1, &editor);
  // The current token is x. BracketState tells where the text after the current token stands, with
  // -1 for outside; TokenBracket tells which item the token itself belongs to, with -2 for none.
  EXPECT_EQ(parser.BracketState(), -1);
  EXPECT_EQ(parser.TokenBracket(), -2);
  parser.NextToken();  // {a}
  EXPECT_EQ(parser.TokenKind(), tkBracket);
  EXPECT_EQ(parser.TokenBracket(), 0);
  // The region closed within its own token, so the state is back to -1 while TokenBracket still
  // names item 0.
  EXPECT_EQ(parser.BracketState(), -1);
  parser.NextToken();  // <!-- b, open
  EXPECT_EQ(parser.TokenKind(), tkBracket);
  EXPECT_EQ(parser.TokenBracket(), 1);
  // No right text was found, so the state keeps item 1. A following row can be started from this
  // value.
  EXPECT_EQ(parser.BracketState(), 1);
}

TEST(BracketState, MinusTwoTokenizesTheLeftTextAsOrdinaryBytes) {
  TTestEditor editor;
  editor.AddBracket("<!--", "-->");
  // The start state -2 turns the bracket check off for the whole text, and reading to the end does
  // not switch it back on.
  TEditorParser parser("<!--x-->", -2, &editor);
  EXPECT_EQ(Collect(parser), (std::vector<TTok>{{tkSymbol, "<"},
                                                {tkSymbol, "!"},
                                                {tkSymbol, "-"},
                                                {tkSymbol, "-"},
                                                {tkAnk, "x"},
                                                {tkSymbol, "-"},
                                                {tkSymbol, "-"},
                                                {tkSymbol, ">"}}));
  EXPECT_EQ(parser.BracketState(), -2);
}

TEST(BracketState, ResumedRegionRunsToTheRightText) {
  TTestEditor editor;
  editor.AddBracket("<!--", "-->");
  // This constructor takes the kind of the token to resume and the item it belongs to. The text
  // begins inside region 0, so no left text is looked for and the first token starts at byte 0.
  TEditorParser parser("b \x82\xa0 --> c", tkBracket, 0, &editor);
  EXPECT_EQ(Collect(parser), (std::vector<TTok>{{tkBracket, "b \x82\xa0 -->"}, {tkAnk, "c"}}));
  EXPECT_EQ(parser.BracketState(), -1);
}

// Right is the right text given to the one item in the collection, and State is the item index
// handed to the resuming constructor.
struct TBadStateCase {
  const char* Name;
  int32_t State;
  std::string Right;
  // Test names show the case, not its bytes.
  friend void PrintTo(const TBadStateCase& c, std::ostream* os) { *os << c.Name; }
};

class ResumedBadBracket : public ::testing::TestWithParam<TBadStateCase> {};

// A state naming no item, or an item with no right text, colours nothing.
TEST_P(ResumedBadBracket, GivesAnEmptyEndToken) {
  const TBadStateCase& c = GetParam();
  TTestEditor editor;
  // This is the sole item, so index 0 is the one valid state.
  editor.AddBracket("<!--", c.Right);
  TEditorParser parser("abc", tkBracket, c.State, &editor);
  EXPECT_EQ(parser.TokenKind(), tkEnd) << c.Name;
  EXPECT_EQ(parser.TokenLength(), 0) << c.Name;
  // With no colour and no length, a caller that paints by token has nothing to draw.
  EXPECT_EQ(parser.TokenColor(), nullptr) << c.Name;
}

// The first two rows fail on the index. The third names an existing item, but an empty right text
// gives the region no place to end.
INSTANTIATE_TEST_SUITE_P(States, ResumedBadBracket,
                         ::testing::Values(TBadStateCase{"item beyond the collection", 3, "-->"},
                                           TBadStateCase{"outside any region", -1, "-->"},
                                           TBadStateCase{"empty right text", 0, ""}));

TEST(BracketState, WithoutAnEditorResumingARegionGivesTheEnd) {
  // Without settings there is no bracket collection in which to look up item 0.
  TEditorParser parser("abc", tkBracket, 0, nullptr);
  EXPECT_EQ(parser.TokenKind(), tkEnd);
}

}  // namespace
}  // namespace tarn::test
