// The method table: which handler each of the 256 entries calls, that it is
// bound to the object's own overrides (also for the first token, made during
// construction), that Reset reuses it, and the resume entries.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

// A descendant that records which handler an entry runs.
class TRecordingParser : public TEditorParser {
 public:
  // Start is called here because virtual calls made while a base class is being constructed do not
  // reach a descendant's overrides. By the time this body runs, Called and TablesMade are
  // initialised too, so the table made by Start is counted from 0 to 1.
  TRecordingParser() : TEditorParser(TDeferStart{}, "", 0, -2, -2, nullptr) { Start(); }

  // The name of the handler entry Index calls on the text "a".
  std::string Dispatch(unsigned char Index) {
    // Start and earlier dispatches leave a name behind, and the recording overrides write only
    // into an empty string.
    Called.clear();
    // The four pointers go back to the start of the same one-letter text, so the result does not
    // depend on where the previous handler stopped. The literal has static storage, so they stay
    // valid after the return.
    FTextStart = FRun = FTokenStart = FPosition = "a";
    // The entry is picked by its number, whatever byte stands at FPosition: entry '0' also runs on
    // the text "a".
    CallEntry(Index);
    return Called;
  }

  // Holds the first handler entered since the last clear, so a handler that calls another one is
  // still reported under its own name.
  std::string Called;
  int TablesMade = 0;

 protected:
  // Counts the call, then lets the base fill the table, so the entries under test are the ordinary
  // ones.
  void MakeMethodTable() override {
    ++TablesMade;
    TEditorParser::MakeMethodTable();
  }
// Each use overrides one handler: #Name turns the argument into the text to record, and the base
// handler then does its normal work. A recorded handler called from inside another finds Called
// filled and leaves it alone.
#define TARN_RECORD(Name)               \
  void Name() override {                \
    if (Called.empty()) Called = #Name; \
    TEditorParser::Name();              \
  }
  // Each handler named in kTable, and SymbolProc, needs a line here. Without it Called would stay
  // empty or take the name of a handler called further down, and the comparison would fail.
  TARN_RECORD(BracketProc)
  TARN_RECORD(MailProc)
  TARN_RECORD(UrlProc)
  TARN_RECORD(CommentProc)
  TARN_RECORD(QuotationProc)
  TARN_RECORD(HexProc)
  TARN_RECORD(ControlHexProc)
  TARN_RECORD(ControlCodeProc)
  TARN_RECORD(ReserveRestProc)
  TARN_RECORD(NullProc)
  TARN_RECORD(TabProc)
  TARN_RECORD(LFProc)
  TARN_RECORD(CRProc)
  TARN_RECORD(NumberProc)
  TARN_RECORD(AnkProc)
  TARN_RECORD(DBSymbolProc)
  TARN_RECORD(DBCSProc)
  TARN_RECORD(KanjiProc)
  TARN_RECORD(KanaSymbolProc)
  TARN_RECORD(KanaProc)
  TARN_RECORD(SymbolProc)
#undef TARN_RECORD
};

// Both ends belong to the range, so a single entry has First equal to Last.
struct TRange {
  int First;
  int Last;
  const char* Handler;
};

// The table as it is meant to be; every index not listed calls SymbolProc.
const std::vector<TRange> kTable = {
    {0x00, 0x00, "NullProc"},       {0x03, 0x04, "NumberProc"},
    {'0', '9', "NumberProc"},       {0x06, 0x06, "BracketProc"},
    {0x07, 0x07, "CommentProc"},    {0x08, 0x08, "AnkProc"},
    {'A', 'Z', "AnkProc"},          {'_', '_', "AnkProc"},
    {'a', 'z', "AnkProc"},          {0x09, 0x09, "TabProc"},
    {0x0A, 0x0A, "LFProc"},         {0x0B, 0x0B, "DBSymbolProc"},
    {0x81, 0x81, "DBSymbolProc"},   {0x84, 0x87, "DBSymbolProc"},
    {0x0C, 0x0C, "DBCSProc"},       {0x0E, 0x10, "DBCSProc"},
    {0x82, 0x83, "DBCSProc"},       {0x0D, 0x0D, "CRProc"},
    {0x11, 0x11, "KanjiProc"},      {0x88, 0x9F, "KanjiProc"},
    {0xE0, 0xFC, "KanjiProc"},      {0x12, 0x12, "KanaSymbolProc"},
    {0xA1, 0xA5, "KanaSymbolProc"}, {0x13, 0x13, "KanaProc"},
    {0xA6, 0xDF, "KanaProc"},       {0x14, 0x14, "UrlProc"},
    {0x15, 0x15, "MailProc"},       {0x16, 0x16, "HexProc"},
    {0x17, 0x17, "QuotationProc"},  {0x18, 0x18, "ControlCodeProc"},
    {0x19, 0x19, "ControlHexProc"}, {0x1A, 0x1A, "ReserveRestProc"},
};

// The ranges do not overlap, so their order in kTable has no effect. Index 0x85 lies within 0x84
// to 0x87 and gives DBSymbolProc, while 0x80, 0xA0 and 0xFD lie in no range and fall through to
// SymbolProc.
std::string ExpectedHandler(int Index) {
  for (const TRange& r : kTable)
    if (Index >= r.First && Index <= r.Last) return r.Handler;
  return "SymbolProc";
}

TEST(MethodTable, EveryEntryCallsItsHandler) {
  TRecordingParser parser;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(parser.Dispatch(static_cast<unsigned char>(i)), ExpectedHandler(i))
        << "entry " << std::hex << i;
}

TEST(MethodTable, IsBuiltOnceAndReusedByReset) {
  TRecordingParser parser;
  EXPECT_EQ(parser.TablesMade, 1);
  // The texts start with a letter, a digit, nothing at all and a double-byte character, so a
  // rebuild on any of these paths would raise the count above 1.
  for (const char* text : {"abc", "12 x", "", "\x82\xa0"}) parser.Reset(text, nullptr, 0, -1);
  EXPECT_EQ(parser.TablesMade, 1);
}

// Overrides take effect from the first token, which construction makes.
class TShoutingParser : public TEditorParser {
 public:
  explicit TShoutingParser(const char* Text)
      : TEditorParser(TDeferStart{}, Text, 0, -2, -2, nullptr) {
    // Reads the first token, so it has to wait until the object is a TShoutingParser; otherwise
    // "word" would be read without the overrides below.
    Start();
  }

 protected:
  // The base must fill the table first. In the other order its own entry for '#', which is
  // SymbolProc, would overwrite the one set here.
  void MakeMethodTable() override {
    TEditorParser::MakeMethodTable();
    FMethodTable['#'] = static_cast<TParserProc>(&TShoutingParser::CommentProc);
  }
  // The base finds the end of the word and only the kind is changed afterwards, so the token text
  // stays the same and the kind alone shows that the override ran.
  void AnkProc() override {
    TEditorParser::AnkProc();
    FTokenKind = tkKanji;  // any kind the base would not give
  }
};

TEST(MethodTable, DescendantOverridesAndEntriesApplyFromConstruction) {
  // "word" shows that the override already applies to the first token, "1" that other entries keep
  // their handlers, and "#x 2" that the replaced entry takes the rest of the text, blank included.
  TShoutingParser parser("word 1 #x 2");
  EXPECT_EQ(Collect(parser),
            (std::vector<TTok>{{tkKanji, "word"}, {tkInt, "1"}, {tkComment, "#x 2"}}));
}

TEST(MethodTable, DescendantTableSurvivesReset) {
  TShoutingParser parser("");
  // Resume kind 0 means that nothing is continued, so the word is reached through the entry of its
  // first letter.
  parser.Reset("ab", nullptr, 0, -1);
  EXPECT_EQ(parser.TokenKind(), tkKanji);
  parser.Reset("cd", nullptr, tkAnk, -1);  // the resume entry of a word
  EXPECT_EQ(parser.TokenKind(), tkKanji);
}

// --- resume entries ------------------------------------------------------------

struct TResumeCase {
  const char* Name;
  // The kind of the token that was cut, of which Text is the remainder.
  TTokenKind Resume;
  std::string Text;
  std::vector<TTok> Expected;
  // Test names show the case, not its bytes.
  friend void PrintTo(const TResumeCase& c, std::ostream* os) { *os << c.Name; }
};

// Serves both instantiations below. The plain tests further down share the name but do not use
// this fixture.
class ResumeEntries : public ::testing::TestWithParam<TResumeCase> {};

TEST_P(ResumeEntries, ContinueTheCutToken) {
  const TResumeCase& c = GetParam();
  TTestEditor editor;
  editor.SetQuotation("\"");
  editor.SetHexPrefix("0x");
  editor.AddBracket("<!--", "-->");
  // Bracket state 0 is the index of the pair added above. The bracket case needs it to know that
  // "-->" is the closing text.
  TEditorParser parser(c.Text.c_str(), c.Resume, 0, &editor);
  EXPECT_EQ(Collect(parser), c.Expected) << c.Name;
  EXPECT_EQ(parser.ResumeKind(), 0) << c.Name;
}

// A resumed token does not need its usual beginning: "1F" is hex without "0x", ".5e3" is a float
// without leading digits, and "cd" followed by a quote is a string without an opening quote. In
// the doubled-quote case the first two quotes are a pair inside the string and the third closes
// it. Whatever follows the resumed token is read normally.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ResumeEntries,
    ::testing::Values(
        TResumeCase{"word", tkAnk, "rd x", {{tkAnk, "rd"}, {tkAnk, "x"}}},
        TResumeCase{"number", tkInt, "34 x", {{tkInt, "34"}, {tkAnk, "x"}}},
        TResumeCase{"float", tkFloat, ".5e3", {{tkFloat, ".5e3"}}},
        TResumeCase{"string", tkString, "cd\" x", {{tkString, "cd\""}, {tkAnk, "x"}}},
        TResumeCase{"string opened on a doubled quote",
                    tkString,
                    "\"\"c\" x",
                    {{tkString, "\"\"c\""}, {tkAnk, "x"}}},
        TResumeCase{"comment", tkComment, "a \"b", {{tkComment, "a \"b"}}},
        TResumeCase{"bracket", tkBracket, "a --> b", {{tkBracket, "a -->"}, {tkAnk, "b"}}},
        TResumeCase{"url", tkUrl, "tp://a.b c", {{tkUrl, "tp://a.b"}, {tkAnk, "c"}}},
        TResumeCase{"mail", tkMail, "@b.c d", {{tkMail, "@b.c"}, {tkAnk, "d"}}},
        TResumeCase{"hex", tkHex, "1F g", {{tkHex, "1F"}, {tkAnk, "g"}}},
        TResumeCase{"control code", tkControlCode, "12a", {{tkControlCode, "12"}, {tkAnk, "a"}}},
        TResumeCase{"control hex", tkControlHex, "1Fg", {{tkControlHex, "1F"}, {tkAnk, "g"}}},
        TResumeCase{"kanji",
                    tkKanji,
                    "\x8e\x9a\x82\xa0",
                    {{tkKanji, "\x8e\x9a"}, {tkHiragana, "\x82\xa0"}}},
        TResumeCase{"hiragana",
                    tkHiragana,
                    "\x82\xa2\x8e\x9a",
                    {{tkHiragana, "\x82\xa2"}, {tkKanji, "\x8e\x9a"}}},
        TResumeCase{"katakana", tkKatakana, "\x83\x4a\x81\x5b", {{tkKatakana, "\x83\x4a\x81\x5b"}}},
        TResumeCase{"kana", tkKana, "\xb2\xb3 a", {{tkKana, "\xb2\xb3"}, {tkAnk, "a"}}},
        TResumeCase{"reserved word rest",
                    tkReserveRest,
                    "gin end",
                    {{tkReserveRest, "gin"}, {tkAnk, "end"}}},
        TResumeCase{"reserved kanji rest",
                    tkReserveRest,
                    "\x96\x7b\x82\xa0",
                    {{tkReserveRest, "\x96\x7b"}, {tkHiragana, "\x82\xa0"}}},
        TResumeCase{
            "blanks before the resumed token are skipped", tkAnk, "  rd", {{tkAnk, "rd"}}}));

// A resumed kind that finds nothing of its own leaves an empty token of that
// kind; the rest of the text is still tokenized.
INSTANTIATE_TEST_SUITE_P(
    NothingToResume, ResumeEntries,
    ::testing::Values(
        TResumeCase{"word on a digit-less symbol",
                    tkAnk,
                    "+a",
                    {{tkAnk, ""}, {tkSymbol, "+"}, {tkAnk, "a"}}},
        TResumeCase{"hiragana on the prolonged-sound mark",
                    tkHiragana,
                    "\x81\x5b\x82\xa0",
                    {{tkHiragana, ""}, {tkDBSymbol, "\x81\x5b"}, {tkHiragana, "\x82\xa0"}}},
        TResumeCase{
            "number on a sign", tkFloat, "+3", {{tkInt, ""}, {tkSymbol, "+"}, {tkInt, "3"}}},
        TResumeCase{"kanji on a word", tkKanji, "ab", {{tkKanji, ""}, {tkAnk, "ab"}}},
        TResumeCase{"tab on a word", tkTab, "ab", {{tkTab, ""}, {tkAnk, "ab"}}}));

TEST(ResumeEntries, AnEmptyRowKeepsNothingAndGivesTheEnd) {
  // With nothing but blanks the end wins over the resume kind: the result is tkEnd at offset 3,
  // behind the blanks, and not an empty word as for "+a".
  TEditorParser parser("   ", tkAnk, -1, nullptr);
  EXPECT_EQ(parser.TokenKind(), tkEnd);
  EXPECT_EQ(parser.TokenPos(), 3);
}

TEST(ResumeEntries, ResetSetsEveryStateField) {
  TTestEditor editor;
  editor.AddBracket("{", "}");
  // Gives the fields values that differ from what the later resets must leave, here a token of
  // bracket pair 0.
  TEditorParser parser("{x}", -1, &editor);
  ASSERT_EQ(parser.TokenBracket(), 0);
  // Resuming inside pair 0 reads up to "}", which closes the region, so the bracket state drops
  // from 0 to -1.
  EXPECT_EQ(parser.Reset("ab}c", &editor, tkBracket, 0), tkBracket);
  EXPECT_EQ(parser.TokenString(), "ab}");
  EXPECT_EQ(parser.BracketState(), -1);
  // State 5 matches no pair and is kept as passed in, while the editor and the token's bracket
  // index from the earlier texts must be gone.
  EXPECT_EQ(parser.Reset("z", nullptr, 0, 5), tkAnk);
  EXPECT_EQ(parser.Editor(), nullptr);
  EXPECT_EQ(parser.BracketState(), 5);
  EXPECT_EQ(parser.TokenBracket(), -2);
  EXPECT_EQ(parser.TokenPos(), 0);
}

TEST(ParserClass, CreatesTokenizersOfItsClass) {
  TParserClass cls = TEditorParser::Class();
  // The calls below go through this pointer, so the test stops here if it is null.
  ASSERT_NE(cls, nullptr);
  auto plain = cls->CreatePlain("ab");
  EXPECT_EQ(plain->TokenKind(), tkAnk);
  EXPECT_EQ(plain->Editor(), nullptr);
  TTestEditor editor;
  auto bound = cls->CreateWithEditor("x", -1, &editor);
  EXPECT_EQ(bound->Editor(), &editor);
  EXPECT_EQ(bound->BracketState(), -1);
  // The resumed form takes the cut token's kind ahead of the bracket state and the editor.
  auto resumed = cls->CreateResumed("cd e", tkAnk, -1, &editor);
  EXPECT_EQ(resumed->TokenString(), "cd");
}

}  // namespace
}  // namespace tarn::test
