// ParseRow: the state saved for each row, and the tokens the next row then
// shows, for tokens cut by wrapping, line comments, strings and bracketed
// regions that span rows.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editor/parser/html_parser.h"
#include "editor/parser/parse_row.h"
#include "row_tokens.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

constexpr bool W = true;   // the row is wrapped
constexpr bool B = false;  // a line break follows the row

// State is what the rows above leave for this row, that is, the state before its first token and
// not after its last.
struct TRowExpect {
  TRowState State;
  std::vector<TTok> Tokens;
};

// Rows and Expected run in parallel, one expectation per row. Html chooses the parser class
// together with the editor settings.
struct TRowsCase {
  const char* Name;
  bool Html;
  std::vector<TRow> Rows;
  std::vector<TRowExpect> Expected;
  // Test names show the case, not its bytes.
  friend void PrintTo(const TRowsCase& c, std::ostream* os) { *os << c.Name; }
};

// The editor is built on the first call and then shared by the tests that use these settings, so a
// test that needs other settings has to make its own. Being static, it also outlives the parsers
// that are given its address.
TTestEditor& RowEditor() {
  static TTestEditor editor = [] {
    TTestEditor e;
    // The first pair added has index 0, which is the bracket number in the expected states.
    e.AddBracket("<!--", "-->");
    e.SetQuotation("\"");
    e.SetCommenter("//");
    e.SetMail(true);
    e.SetUrl(true);
    e.AddReserveWord("hello");
    return e;
  }();
  return editor;
}

// Built once and shared in the same way as RowEditor, with the settings for the HTML cases.
TTestEditor& HtmlEditor() {
  static TTestEditor editor = [] {
    TTestEditor e;
    UseHostHtmlSettings(e);
    return e;
  }();
  return editor;
}

class RowStatesAndTokens : public ::testing::TestWithParam<TRowsCase> {};

TEST_P(RowStatesAndTokens, FollowTheRowsAbove) {
  const TRowsCase& c = GetParam();
  TTestEditor& editor = c.Html ? HtmlEditor() : RowEditor();
  // Held through the base class, so the same steps below drive either parser. It starts on an
  // empty text because the rows are handed over later, together with their states.
  std::unique_ptr<TEditorParser> parser;
  if (c.Html)
    parser = std::make_unique<THTMLParser>("", -1, &editor);
  else
    parser = std::make_unique<TEditorParser>("", -1, &editor);
  // Stops before the loop, which would otherwise read past the end of a shorter Expected.
  ASSERT_EQ(c.Rows.size(), c.Expected.size()) << c.Name;
  // The states of all rows are worked out first, and each row is then tokenized from its own saved
  // state. A wrong state therefore usually shows up twice: as a state and as the tokens that
  // follow from it.
  std::vector<TRowState> states = RowStates(*parser, c.Rows, &editor);
  for (size_t r = 0; r < c.Rows.size(); ++r) {
    EXPECT_EQ(states[r], c.Expected[r].State) << c.Name << ", row " << r;
    EXPECT_EQ(RowTokens(*parser, c.Rows, r, states[r], &editor), c.Expected[r].Tokens)
        << c.Name << ", row " << r;
  }
}

// No token to continue and no open region. The first row of each case starts from this state, and
// so does a row above which nothing was left open.
const TRowState kOut{0, -1};

// On a wrapped row the kind of the last token depends on the text of the next row, while the token
// shown still ends at the cut. After a line break the next row plays no part, so "wor" and "ld"
// stay two separate words.
std::vector<TRowsCase> CutTokenCases() {
  return {
      {"word cut by wrapping",
       false,
       {{"wor", W}, {"ld x", B}},
       {{kOut, {{tkAnk, "wor"}}}, {{tkAnk, -1}, {{tkAnk, "ld"}, {tkAnk, "x"}}}}},
      {"reserved word cut by wrapping",
       false,
       {{"hel", W}, {"lo x", B}},
       {{kOut, {{tkAnk, "hel"}}}, {{tkReserveRest, -1}, {{tkReserveRest, "lo"}, {tkAnk, "x"}}}}},
      {"number cut before its fraction",
       false,
       {{"12", W}, {".5e3 x", B}},
       {{kOut, {{tkFloat, "12"}}}, {{tkFloat, -1}, {{tkFloat, ".5e3"}, {tkAnk, "x"}}}}},
      {"url cut inside its prefix",
       false,
       {{"see ht", W}, {"tp://a.b c", B}},
       {{kOut, {{tkAnk, "see"}, {tkUrl, "ht"}}},
        {{tkUrl, -1}, {{tkUrl, "tp://a.b"}, {tkAnk, "c"}}}}},
      {"mail address cut before its at sign",
       false,
       {{"ab", W}, {"c@d.ef g", B}},
       {{kOut, {{tkMail, "ab"}}}, {{tkMail, -1}, {{tkMail, "c@d.ef"}, {tkAnk, "g"}}}}},
      {"kanji run cut",
       false,
       {{"\x8a\xbf", W}, {"\x8e\x9a\x82\xa0", B}},
       {{kOut, {{tkKanji, "\x8a\xbf"}}},
        {{tkKanji, -1}, {{tkKanji, "\x8e\x9a"}, {tkHiragana, "\x82\xa0"}}}}},
      {"hiragana cut before the prolonged-sound mark",
       false,
       {{"\x82\xa0", W}, {"\x81\x5b\x82\xa2", B}},
       {{kOut, {{tkHiragana, "\x82\xa0"}}},
        {{tkHiragana, -1},
         {{tkHiragana, ""}, {tkDBSymbol, "\x81\x5b"}, {tkHiragana, "\x82\xa2"}}}}},
      {"a token ending at the row end carries nothing",
       false,
       {{"abc", W}, {" def", B}},
       {{kOut, {{tkAnk, "abc"}}}, {kOut, {{tkAnk, "def"}}}}},
      {"the next row is not appended after a line break",
       false,
       {{"wor", B}, {"ld", B}},
       {{kOut, {{tkAnk, "wor"}}}, {kOut, {{tkAnk, "ld"}}}}},
  };
}

// Strings and line comments pass through wrapping but stop at a line break. After the break the
// quote in the second row opens a new string, which takes the blank and the "x" behind it.
std::vector<TRowsCase> StringAndCommentCases() {
  // Where a doubled quote is cut matters. Cut between its two quotes, the first row's string looks
  // closed, nothing is resumed and the second row opens a string of its own. Cut before both
  // quotes, the string is resumed, the pair counts as content and the third quote closes it. A
  // wrapped row of blanks shows no token but must hand the string state on, or "cd" would become a
  // word.
  return {
      {"unclosed string on a wrapped row continues",
       false,
       {{"say \"ab", W}, {"cd\" x", B}},
       {{kOut, {{tkAnk, "say"}, {tkString, "\"ab"}}},
        {{tkString, -1}, {{tkString, "cd\""}, {tkAnk, "x"}}}}},
      {"unclosed string ends at a line break",
       false,
       {{"say \"ab", B}, {"cd\" x", B}},
       {{kOut, {{tkAnk, "say"}, {tkString, "\"ab"}}}, {kOut, {{tkAnk, "cd"}, {tkString, "\" x"}}}}},
      {"string cut between the quotes of a doubled quote",
       false,
       {{"x \"a\"", W}, {"\"b\" y", B}},
       {{kOut, {{tkAnk, "x"}, {tkString, "\"a\""}}}, {kOut, {{tkString, "\"b\""}, {tkAnk, "y"}}}}},
      {"string cut before a doubled quote",
       false,
       {{"x \"a", W}, {"\"\"b\" y", B}},
       {{kOut, {{tkAnk, "x"}, {tkString, "\"a"}}},
        {{tkString, -1}, {{tkString, "\"\"b\""}, {tkAnk, "y"}}}}},
      {"string cut right after its opening quote",
       false,
       {{"x \"", W}, {"\"y", B}},
       {{kOut, {{tkAnk, "x"}, {tkString, "\""}}},
        {{tkString, -1}, {{tkString, "\""}, {tkAnk, "y"}}}}},
      {"string through a wrapped row of blanks",
       false,
       {{"\"ab", W}, {"   ", W}, {"cd\" e", B}},
       {{kOut, {{tkString, "\"ab"}}},
        {{tkString, -1}, {}},
        {{tkString, -1}, {{tkString, "cd\""}, {tkAnk, "e"}}}}},
      {"string over three rows",
       false,
       {{"\"a", W}, {"bc", W}, {"d\"e", B}},
       {{kOut, {{tkString, "\"a"}}},
        {{tkString, -1}, {{tkString, "bc"}}},
        {{tkString, -1}, {{tkString, "d\""}, {tkAnk, "e"}}}}},
      {"line comment through wrapped rows only",
       false,
       {{"a // b", W}, {"c d", W}, {"e", B}, {"f", B}},
       {{kOut, {{tkAnk, "a"}, {tkComment, "// b"}}},
        {{tkComment, -1}, {{tkComment, "c d"}}},
        {{tkComment, -1}, {{tkComment, "e"}}},
        {kOut, {{tkAnk, "f"}}}}},
      {"commenter cut by wrapping",
       false,
       {{"a /", W}, {"/ b", W}, {"c", B}},
       {{kOut, {{tkAnk, "a"}, {tkComment, "/"}}},
        {{tkComment, -1}, {{tkComment, "/ b"}}},
        {{tkComment, -1}, {{tkComment, "c"}}}}},
  };
}

// Unlike strings, a region goes on across line breaks, and empty or blank rows hand its state on
// unchanged until a row contains the closing text.
std::vector<TRowsCase> BracketCases() {
  // The saved state describes the cut, not the end of the joined text: with "c --> d" appended the
  // region is already closed, yet that row must still start inside it. When "-->" itself is cut,
  // the row below starts outside and shows "-" and ">" as symbols. "<!-->x" tells the two states
  // apart: started outside, the opener uses up both hyphens and the region stays open; started
  // inside, "-->" would close it before "x".
  return {
      {"region over many rows",
       false,
       {{"a <!-- b", B}, {"c", B}, {"", B}, {"   ", B}, {"d --> e", B}, {"f", B}},
       {{kOut, {{tkAnk, "a"}, {tkBracket, "<!-- b"}}},
        {{tkBracket, 0}, {{tkBracket, "c"}}},
        {{tkBracket, 0}, {}},
        {{tkBracket, 0}, {}},
        {{tkBracket, 0}, {{tkBracket, "d -->"}, {tkAnk, "e"}}},
        {kOut, {{tkAnk, "f"}}}}},
      {"region closed within the next row's part",
       false,
       {{"a <!-- b", W}, {"c --> d", B}},
       {{kOut, {{tkAnk, "a"}, {tkBracket, "<!-- b"}}},
        {{tkBracket, 0}, {{tkBracket, "c -->"}, {tkAnk, "d"}}}}},
      {"opener cut by wrapping",
       false,
       {{"a <!", W}, {"-- b", B}, {"c -->", B}},
       {{kOut, {{tkAnk, "a"}, {tkBracket, "<!"}}},
        {{tkBracket, 0}, {{tkBracket, "-- b"}}},
        {{tkBracket, 0}, {{tkBracket, "c -->"}}}}},
      {"closing text cut by wrapping",
       false,
       {{"<!-- a -", W}, {"-> b", B}, {"c", B}},
       {{kOut, {{tkBracket, "<!-- a -"}}},
        {kOut, {{tkSymbol, "-"}, {tkSymbol, ">"}, {tkAnk, "b"}}},
        {kOut, {{tkAnk, "c"}}}}},
      {"wrapped row of blanks inside a region",
       false,
       {{"<!-- a", B}, {"   ", W}, {"b --> c", B}, {"d", B}},
       {{kOut, {{tkBracket, "<!-- a"}}},
        {{tkBracket, 0}, {}},
        {{tkBracket, 0}, {{tkBracket, "b -->"}, {tkAnk, "c"}}},
        {kOut, {{tkAnk, "d"}}}}},
      {"region opened on the next row is found by that row",
       false,
       {{"ab ", W}, {"<!-->x", B}, {"y", B}},
       {{kOut, {{tkAnk, "ab"}}},
        {kOut, {{tkBracket, "<!-->x"}}},
        {{tkBracket, 0}, {{tkBracket, "y"}}}}},
      {"region opened and closed on the next row",
       false,
       {{"ab ", W}, {"<!-- x --> y", B}},
       {{kOut, {{tkAnk, "ab"}}}, {kOut, {{tkBracket, "<!-- x -->"}, {tkAnk, "y"}}}}},
  };
}

// The HTML parser's rows carry the same two values as the plain one's, a resume kind and a bracket
// index. Being inside a tag is not among them.
std::vector<TRowsCase> HtmlCases() {
  // After "<di" the saved kind is tkTagName, but the rest "v" comes out as an ordinary word. After
  // "<img" and a line break nothing is saved, so "alt=" is read as a word with its equals sign.
  // "&am" is cut inside the word "amp", so "p" resumes as a word and ";" follows as a symbol.
  return {
      {"tag name cut by wrapping goes on as a word",
       true,
       {{"<di", W}, {"v class=x>", B}},
       {{kOut, {{tkSymbol, "<"}, {tkTagName, "di"}}},
        {{tkTagName, -1}, {{tkAnk, "v"}, {tkAnk, "class=x"}, {tkSymbol, ">"}}}}},
      {"comment across rows hides the tags in it",
       true,
       {{"<p>a<!-- b", B}, {"<i>c</i> -->d", B}},
       {{kOut,
         {{tkSymbol, "<"}, {tkTagName, "p"}, {tkSymbol, ">"}, {tkAnk, "a"}, {tkBracket, "<!-- b"}}},
        {{tkBracket, 0}, {{tkBracket, "<i>c</i> -->"}, {tkAnk, "d"}}}}},
      {"the tag state does not carry to the next row",
       true,
       {{"<img", B}, {"alt=\"b\">", B}},
       {{kOut, {{tkSymbol, "<"}, {tkTagName, "img"}}},
        {kOut, {{tkAnk, "alt="}, {tkString, "\"b\""}, {tkSymbol, ">"}}}}},
      {"entity cut by wrapping",
       true,
       {{"a&am", W}, {"p;b", B}},
       {{kOut, {{tkAnk, "a"}, {tkSymbol, "&"}, {tkAnk, "am"}}},
        {{tkAnk, -1}, {{tkAnk, "p"}, {tkSymbol, ";"}, {tkAnk, "b"}}}}},
  };
}

// Each group becomes its own set of tests over the one fixture, so a failure names the group as
// well as the case.
INSTANTIATE_TEST_SUITE_P(CutTokens, RowStatesAndTokens, ::testing::ValuesIn(CutTokenCases()));
INSTANTIATE_TEST_SUITE_P(StringsAndComments, RowStatesAndTokens,
                         ::testing::ValuesIn(StringAndCommentCases()));
INSTANTIATE_TEST_SUITE_P(Brackets, RowStatesAndTokens, ::testing::ValuesIn(BracketCases()));
INSTANTIATE_TEST_SUITE_P(Html, RowStatesAndTokens, ::testing::ValuesIn(HtmlCases()));

// "hel" is coloured as reserved because the joined text gives "hello", and "lo" because of its
// resume kind; "say" keeps the word colour.
TEST(ParseRow, ReservedRestTakesTheReservedColour) {
  TEditorParser parser("", -1, &RowEditor());
  std::vector<TRow> rows = {{"say hel", W}, {"lo", B}};
  std::vector<TRowState> states = RowStates(parser, rows, &RowEditor());
  // Colours are compared by address, so the test asks for the very objects that ClassColor
  // returns.
  std::vector<const TEditorColor*> colors;
  for (size_t r = 0; r < rows.size(); ++r)
    ForEachRowToken(parser, rows, r, states[r], &RowEditor(),
                    [&](TEditorParser& p) { colors.push_back(p.TokenColor()); });
  EXPECT_EQ(colors, (std::vector<const TEditorColor*>{ClassColor(ccAnk), ClassColor(ccReserve),
                                                      ClassColor(ccReserve)}));
}

struct TRestColorCase {
  const char* Name;
  std::vector<TRow> Rows;
  std::vector<const TEditorColor*> Colors;  // of every token, row by row
  // Test names show the case, not its bytes.
  friend void PrintTo(const TRestColorCase& c, std::ostream* os) { *os << c.Name; }
};

class RestOfACutToken : public ::testing::TestWithParam<TRestColorCase> {};

// Whether a cut token is a reserved word is decided on the row where it
// begins; its rest is never looked up on its own.
TEST_P(RestOfACutToken, TakesTheColourOfTheWholeToken) {
  const TRestColorCase& c = GetParam();
  // A local editor, because "end" and "begin" must be reserved here and the shared one must keep
  // its settings.
  TTestEditor editor;
  editor.SetQuotation("\"");
  editor.AddReserveWord("end");
  editor.AddReserveWord("begin");
  TEditorParser parser("", -1, &editor);
  std::vector<TRowState> states = RowStates(parser, c.Rows, &editor);
  std::vector<const TEditorColor*> colors;
  // The colours of the rows are collected into one flat list, so an extra or missing token in any
  // row also makes the comparison fail.
  for (size_t r = 0; r < c.Rows.size(); ++r)
    ForEachRowToken(parser, c.Rows, r, states[r], &editor,
                    [&](TEditorParser& p) { colors.push_back(p.TokenColor()); });
  EXPECT_EQ(colors, c.Colors) << c.Name;
}

// "x" and "end end" join to "xend end": the first "end" is the tail of a longer word and keeps the
// word colour, the second stands alone and is reserved. In the three-row case the middle and last
// rows join to "begin", but "be" is itself a continuation of "x", so that match must not count.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestOfACutToken,
    ::testing::Values(TRestColorCase{"a word whose rest is a reserved word",
                                     {{"x", W}, {"end end", B}},
                                     {ClassColor(ccAnk), ClassColor(ccAnk), ClassColor(ccReserve)}},
                      TRestColorCase{"a string whose rest is a reserved word",
                                     {{"\"ab", W}, {"end", B}},
                                     {ClassColor(ccStr), ClassColor(ccStr)}},
                      TRestColorCase{"a word over three rows whose rest is a reserved word",
                                     {{"x", W}, {"be", W}, {"gin", B}},
                                     {ClassColor(ccAnk), ClassColor(ccAnk), ClassColor(ccAnk)}}));

TEST(ParseRow, WithoutBracketsTheStateStaysNotRecognised) {
  TEditorParser parser("", -2, &RowEditor());
  // Both variables are read and written: they go in as the state before the row and come out as
  // the state for the next one.
  TTokenKind resume = 0;
  int32_t bracket = -2;
  // The editor does have the pair "<!--", so -2 has to switch brackets off by itself; a region
  // opened here would leave kind tkBracket and index 0.
  ParseRow(parser, "a <!-- b", false, "", &RowEditor(), resume, bracket);
  EXPECT_EQ(resume, 0);
  EXPECT_EQ(bracket, -2);
}

TEST(ParseRow, LeavesTheParserOnItsOwnCopyOfTheText) {
  TEditorParser parser("", -1, &RowEditor());
  TTokenKind resume = 0;
  int32_t bracket = -1;
  std::string row = "abc def";
  // The row counts as wrapped, so "ghi" is joined to it and the cut falls inside "defghi". That is
  // why the state for the next row is a word to resume.
  ParseRow(parser, row, true, "ghi", &RowEditor(), resume, bracket);
  // Overwrites the caller's buffer at the same length. If the parser still pointed into it, the
  // text read back on the next line would be made of "z".
  row.assign(row.size(), 'z');
  EXPECT_EQ(std::string(parser.TextStart()), "abc defghi");
  EXPECT_EQ(resume, tkAnk);
}

}  // namespace
}  // namespace tarn::test
