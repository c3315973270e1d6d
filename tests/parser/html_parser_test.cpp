// THTMLParser: tag names, attribute names and values inside tags with the
// colours of bracket items 1-3, and everything outside tags as the base
// tokenizer does it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/parser/html_parser.h"
#include "row_tokens.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

// A token with the colour it is drawn in.
struct TColoredTok {
  TTokenKind Kind;
  std::string Text;
  // Compared by address, not by the colour's contents: a test passes only if the parser hands out
  // the very object that the settings hold. It is null when the parser has no editor.
  const TEditorColor* Color;
  bool operator==(const TColoredTok&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TColoredTok& t) {
  return os << TTok{t.Kind, t.Text} << "@" << static_cast<const void*>(t.Color);
}

// Starts at the parser's current token and leaves the parser at tkEnd, which is not in the result.
// The colour belongs to the current token, so it has to be read before NextToken. The guard turns
// a tokenizer that never ends into a failed comparison instead of a hang.
std::vector<TColoredTok> ColoredTokens(THTMLParser& parser) {
  std::vector<TColoredTok> out;
  std::string text(parser.TextStart());
  for (int guard = 0; parser.TokenKind() != tkEnd && guard < 1000; ++guard) {
    out.push_back({parser.TokenKind(), std::string(parser.TokenString()), parser.TokenColor()});
    parser.NextToken();
  }
  return out;
}

// Built once on first use and shared by the tests, so none may change it; a test that needs other
// settings makes its own TTestEditor. Being static, it also outlives every parser that points to
// it.
TTestEditor& Host() {
  static TTestEditor editor = [] {
    TTestEditor e;
    UseHostHtmlSettings(e);
    return e;
  }();
  return editor;
}

const TEditorColor* const kReserve = ClassColor(ccReserve);
const TEditorColor* const kAnk = ClassColor(ccAnk);
const TEditorColor* const kStr = ClassColor(ccStr);
const TEditorColor* const kSym = ClassColor(ccSymbol);
// Tag colours come from bracket items 1 to 3. Item 0 is the real bracket pair, the comment, whose
// tokens are expected in ItemColor(0).
const TEditorColor* const kTag = TagColorOf(1);
const TEditorColor* const kAttr = TagColorOf(2);
const TEditorColor* const kValue = TagColorOf(3);

struct THtmlCase {
  const char* Name;
  std::string Text;
  std::vector<TColoredTok> Expected;
  // Test names show the case, not its bytes.
  friend void PrintTo(const THtmlCase& c, std::ostream* os) { *os << c.Name; }
};

class HtmlTokens : public ::testing::TestWithParam<THtmlCase> {};

TEST_P(HtmlTokens, KindsAndColours) {
  const THtmlCase& c = GetParam();
  THTMLParser parser(c.Text.c_str(), -1, &Host());
  EXPECT_EQ(ColoredTokens(parser), c.Expected) << c.Name;
}

// Two things decide a word's look: the depth of open "<" signs picks tag or base colours, and a
// pending tag name makes the next word a tkTagName. In "<a <b> c> d" the depth goes 1, 2, 1, 0, so
// "c" is still an attribute and "d" is plain. In "<>abc" no name becomes pending and "abc" is
// tkAnk. In "< >abc" the name stays pending past the ">", so "abc" is tkTagName, but at depth 0 it
// takes the base colour.
INSTANTIATE_TEST_SUITE_P(
    Tags, HtmlTokens,
    ::testing::Values(
        THtmlCase{"tag, attribute and quoted value",
                  "<a href=\"x\">",
                  {{tkSymbol, "<", kReserve},
                   {tkTagName, "a", kTag},
                   {tkAnk, "href=", kAttr},
                   {tkString, "\"x\"", kValue},
                   {tkSymbol, ">", kReserve}}},
        THtmlCase{"unquoted value is part of the attribute word",
                  "<td width=100 nowrap>",
                  {{tkSymbol, "<", kReserve},
                   {tkTagName, "td", kTag},
                   {tkAnk, "width=100", kAttr},
                   {tkAnk, "nowrap", kAttr},
                   {tkSymbol, ">", kReserve}}},
        THtmlCase{"less-than directly followed by greater-than opens no tag",
                  "<>abc",
                  {{tkSymbol, "<", kReserve}, {tkSymbol, ">", kReserve}, {tkAnk, "abc", kAnk}}},
        THtmlCase{"words before and after a tag take the base colour",
                  "word <b>bold</b> after",
                  {{tkAnk, "word", kAnk},
                   {tkSymbol, "<", kReserve},
                   {tkTagName, "b", kTag},
                   {tkSymbol, ">", kReserve},
                   {tkAnk, "bold", kAnk},
                   {tkSymbol, "<", kReserve},
                   {tkTagName, "/b", kTag},
                   {tkSymbol, ">", kReserve},
                   {tkAnk, "after", kAnk}}},
        THtmlCase{"declaration name after the exclamation mark",
                  "<!DOCTYPE html>",
                  {{tkSymbol, "<", kReserve},
                   {tkTagName, "!DOCTYPE", kTag},
                   {tkAnk, "html", kAttr},
                   {tkSymbol, ">", kReserve}}},
        THtmlCase{"a comment is a bracketed region, its tags are not tokenized",
                  "<!-- <b>x</b> --> y",
                  {{tkBracket, "<!-- <b>x</b> -->", ItemColor(0)}, {tkAnk, "y", kAnk}}},
        THtmlCase{"a string outside tags is an ordinary string",
                  "say \"hi\" <i>",
                  {{tkAnk, "say", kAnk},
                   {tkString, "\"hi\"", kStr},
                   {tkSymbol, "<", kReserve},
                   {tkTagName, "i", kTag},
                   {tkSymbol, ">", kReserve}}},
        THtmlCase{"double-byte text and numbers inside a tag keep their colours",
                  "<p title=\x93\xfa 12>",
                  {{tkSymbol, "<", kReserve},
                   {tkTagName, "p", kTag},
                   {tkAnk, "title=", kAttr},
                   {tkKanji, "\x93\xfa", ClassColor(ccDBCS)},
                   {tkInt, "12", ClassColor(ccInt)},
                   {tkSymbol, ">", kReserve}}},
        THtmlCase{"entities are a symbol, a word and a symbol",
                  "a&amp;b",
                  {{tkAnk, "a", kAnk},
                   {tkSymbol, "&", kSym},
                   {tkAnk, "amp", kAnk},
                   {tkSymbol, ";", kSym},
                   {tkAnk, "b", kAnk}}},
        THtmlCase{"hyphens, slashes and equals signs join words",
                  "a-b=c/d!e_f",
                  {{tkAnk, "a-b=c/d!e_f", kAnk}}},
        THtmlCase{"nested less-than signs: still inside after one closes",
                  "<a <b> c> d",
                  {{tkSymbol, "<", kReserve},
                   {tkTagName, "a", kTag},
                   {tkSymbol, "<", kReserve},
                   {tkTagName, "b", kTag},
                   {tkSymbol, ">", kReserve},
                   {tkAnk, "c", kAttr},
                   {tkSymbol, ">", kReserve},
                   {tkAnk, "d", kAnk}}},
        THtmlCase{"a greater-than sign outside tags keeps the depth at zero",
                  "> x <y",
                  {{tkSymbol, ">", kReserve},
                   {tkAnk, "x", kAnk},
                   {tkSymbol, "<", kReserve},
                   {tkTagName, "y", kTag}}},
        THtmlCase{"a tag name outside any tag is drawn as a word",
                  "< >abc",
                  {{tkSymbol, "<", kReserve}, {tkSymbol, ">", kReserve}, {tkTagName, "abc", kAnk}}},
        THtmlCase{"url inside a quoted value is still a value",
                  "<a href=\"http://x.y/\">",
                  {{tkSymbol, "<", kReserve},
                   {tkTagName, "a", kTag},
                   {tkAnk, "href=", kAttr},
                   {tkString, "\"http://x.y/\"", kValue},
                   {tkSymbol, ">", kReserve}}},
        THtmlCase{"mail address inside text",
                  "<p>me@x.jp</p>",
                  {{tkSymbol, "<", kReserve},
                   {tkTagName, "p", kTag},
                   {tkSymbol, ">", kReserve},
                   {tkMail, "me@x.jp", ClassColor(ccMail)},
                   {tkSymbol, "<", kReserve},
                   {tkTagName, "/p", kTag},
                   {tkSymbol, ">", kReserve}}}));

// The tag depth is not carried from row to row. Row 1 starts at depth 0 although row 0 left its
// tag open, so "alt=" and its value take the word and string colours. The ">" there can't lower
// the depth below zero, and "c" is plain as well.
TEST(HtmlParser, ATagContinuedOnTheNextRowTakesTheBaseColoursThere) {
  const std::vector<TRow> rows = {{"<img src=\"a.png\"", false}, {"alt=\"b\">c", false}};
  THTMLParser parser("", -1, &Host());
  // The starting states of all rows are worked out first; each row is then tokenized again from
  // its own state to collect the colours.
  std::vector<TRowState> states = RowStates(parser, rows, &Host());
  std::vector<std::vector<const TEditorColor*>> colors(rows.size());
  for (size_t r = 0; r < rows.size(); ++r)
    ForEachRowToken(parser, rows, r, states[r], &Host(),
                    [&](TEditorParser& p) { colors[r].push_back(p.TokenColor()); });
  EXPECT_EQ(colors[0], (std::vector<const TEditorColor*>{kReserve, kTag, kAttr, kValue}));
  EXPECT_EQ(colors[1], (std::vector<const TEditorColor*>{kAnk, kStr, kReserve, kAnk}));
}

TEST(HtmlParser, ReservedWordsInsideTagsTakeTheTagColours) {
  TTestEditor editor;
  UseHostHtmlSettings(editor);
  // The equals sign is part of the reserved word because in HTML it joins words: the token is
  // "class=", and "class" alone would not match it.
  editor.AddReserveWord("class=");
  THTMLParser parser("class= <p class=", -1, &editor);
  std::vector<TColoredTok> toks = ColoredTokens(parser);
  ASSERT_EQ(toks.size(), 4u);
  EXPECT_EQ(toks[0].Color, kReserve);  // outside: a reserved word
  EXPECT_EQ(toks[3].Color, kAttr);     // inside: the attribute colour
}

// The three tag colours need items 1 to 3 to exist, and this editor has only item 0. The kinds
// don't depend on that, so "a" is still a tkTagName, just in the word colour. The angle brackets
// are plain symbols because they are not reserved here.
TEST(HtmlParser, FewerThanFourBracketItemsGiveTheBaseColours) {
  TTestEditor editor;
  editor.AddBracket("<!--", "-->");
  editor.SetQuotation("\"");
  THTMLParser parser("<a b=\"c\">", -1, &editor);
  EXPECT_EQ(ColoredTokens(parser), (std::vector<TColoredTok>{{tkSymbol, "<", kSym},
                                                             {tkTagName, "a", kAnk},
                                                             {tkAnk, "b=", kAnk},
                                                             {tkString, "\"c\"", kStr},
                                                             {tkSymbol, ">", kSym}}));
}

TEST(HtmlParser, NoColoursWithoutAnEditor) {
  THTMLParser parser("<a b>");
  std::vector<TColoredTok> toks = ColoredTokens(parser);
  ASSERT_EQ(toks.size(), 4u);
  EXPECT_EQ(toks[1].Kind, tkTagName);
  // Depth is counted without an editor too: "<" raises it to 1 and ">" brings it back to 0.
  EXPECT_EQ(parser.TagDepth(), 0);
  for (const TColoredTok& t : toks) EXPECT_EQ(t.Color, nullptr) << t;
}

TEST(HtmlParser, ResetStartsOutsideAnyTag) {
  THTMLParser parser("<a b", -1, &Host());
  while (parser.TokenKind() != tkEnd) parser.NextToken();
  EXPECT_EQ(parser.TagDepth(), 1);
  // Reset clears the depth and then reads the first token at once, so the new "<" gives 1; had the
  // old tag survived, it would be 2.
  parser.Reset("<", &Host(), 0, -1);
  EXPECT_EQ(parser.TagDepth(), 1);
  EXPECT_TRUE(parser.TagNamePending());
  // The "<" just read left a name pending. Reset must drop that as well, or "c" would come out as
  // a tkTagName.
  parser.Reset("c", &Host(), 0, -1);
  EXPECT_EQ(parser.TagDepth(), 0);
  EXPECT_FALSE(parser.TagNamePending());
  EXPECT_EQ(parser.TokenKind(), tkAnk);
  EXPECT_EQ(parser.TokenColor(), kAnk);
}

// Only a word uses up the pending name. The number 1 after "<" stays a tkInt and leaves it
// pending, so "x" becomes the tag name and "y" an ordinary word.
TEST(HtmlParser, ATagNameIsPendingOnlyUntilTheNextWord) {
  THTMLParser parser("<1 x y", -1, &Host());
  std::vector<TTok> toks = Collect(parser);
  EXPECT_EQ(toks,
            (std::vector<TTok>{{tkSymbol, "<"}, {tkInt, "1"}, {tkTagName, "x"}, {tkAnk, "y"}}));
}

TEST(HtmlParser, ClassCreatesHtmlTokenizers) {
  TParserClass cls = THTMLParser::Class();
  ASSERT_NE(cls, TEditorParser::Class());
  // A created parser already stands on its first token, here "<", so a single NextToken reaches
  // the tag name.
  auto parser = cls->CreateResumed("<b>", 0, -1, &Host());
  parser->NextToken();
  EXPECT_EQ(parser->TokenKind(), tkTagName);
  // No "<" comes before "/x", so it is an ordinary word and not a tag name, unlike the "/b" of a
  // closing tag.
  auto plain = cls->CreatePlain("/x y");
  EXPECT_EQ(plain->TokenKind(), tkAnk);  // "/" starts a word in HTML
  EXPECT_EQ(plain->TokenString(), "/x");
}

}  // namespace
}  // namespace tarn::test
