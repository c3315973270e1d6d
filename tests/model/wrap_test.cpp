// Cutting lines into rows under the line-break rules, at a wrap width of 20.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/model/pointer_string_list.h"
#include "editor/model/wrap.h"

namespace tarn {
namespace {

// An expected or actual row, reduced to what the cases compare: its text and how it ends.
struct TRow {
  std::string text;
  TEndKind kind;
  bool operator==(const TRow&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace, and uses it when a comparison
// fails. PrintToString escapes the double-byte text, which might otherwise be unreadable in the
// log. Every kind except ekWrapped prints as a break.
void PrintTo(const TRow& row, std::ostream* os) {
  *os << testing::PrintToString(row.text) << (row.kind == ekWrapped ? " wrapped" : " break");
}

// n distinct-looking letters.
std::string Letters(int n) {
  // The letters start again at 'a' after 26, and a shorter result is the beginning of a longer
  // one. The cases rely on that: Letters(25) cut at 6 is Letters(6) followed by
  // Letters(25).substr(6).
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
  return s;
}

// Here n counts copies, not cells: Repeat(kKan, 10) is 20 bytes and fills 20 cells.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Shift_JIS, two bytes and two cells each. A hex escape swallows any hex digits that follow it, so
// join these to other text with + and do not write letters into the same literal.
const std::string kMaru = "\x81\x42";       // 。
const std::string kKagi = "\x81\x75";       // 「
const std::string kKagiClose = "\x81\x76";  // 」
const std::string kKan = "\x8a\xbf";        // 漢

// W = 20 with all four rules on.
TWrapSettings AllOn() {
  // Returned by value, so a case can change its own copy. The tab width, delimiters and rule
  // strings keep their defaults.
  TWrapSettings s;
  s.WordWrap = true;
  s.WrapByte = 20;
  s.FollowRetMark = true;
  s.FollowPunctuation = true;
  s.Leading = true;
  s.WordBreak = true;
  return s;
}

// Runs WrapText and reduces the list to comparable rows. On the way it checks for every row that
// wrapping sets nothing but the end kind: a bracket state of -2 and a resume kind of 0 are what a
// zero word reads as. Those checks do not stop the test, so the rows are still returned and
// compared.
std::vector<TRow> Wrap(const std::string& text, const TWrapSettings& settings) {
  TEditorStringList list;
  WrapText(text, list, settings);
  std::vector<TRow> rows;
  for (int i = 0; i < list.Count(); ++i) {
    rows.push_back({list.Strings(i), list.EndKind(i)});
    EXPECT_EQ(list.BracketState(i), -2);
    EXPECT_EQ(list.ResumeKind(i), 0);
  }
  return rows;
}

struct TWrapCase {
  const char* name;
  std::string line;
  // Changes the all-on settings for this case; nullptr leaves them as they are.
  std::function<void(TWrapSettings&)> adjust;
  std::vector<TRow> rows;
};

class WrapLineTest : public testing::TestWithParam<TWrapCase> {};

TEST_P(WrapLineTest, RowsAndCount) {
  const TWrapCase& c = GetParam();
  TWrapSettings settings = AllOn();
  // Calling an empty std::function would throw, and many cases pass nullptr.
  if (c.adjust) c.adjust(settings);
  EXPECT_EQ(Wrap(c.line, settings), c.rows);
  // CountRows must arrive at the same number as the real wrapping, including the empty row that
  // follows a line of exact width.
  EXPECT_EQ(CountRows(c.line, settings), static_cast<int>(c.rows.size()));
}

// Takes a pointer to member, so one helper can switch off any of the bool options. The lambda
// keeps its own copy of that pointer and can be called long after Off has returned.
auto Off(bool TWrapSettings::*option) {
  return [option](TWrapSettings& s) { s.*option = false; };
}

// Word wrap itself stays on; of the four rules only the leading one is left to act.
auto OnlyLeading() {
  return [](TWrapSettings& s) {
    s.WordBreak = false;
    s.FollowPunctuation = false;
    s.FollowRetMark = false;
  };
}

// Each case gives a name, the line, an adjustment and the expected rows. The row texts joined
// together are the line again, and every row but the last is ekWrapped. The name becomes part of
// the test's name, so it must be unique and made of letters, digits and underscores. Widths count
// in cells: in BracketPairMovesDownTogether 17 letters and "「" reach cell 19, "」" would cross 20
// and may not begin a row, so both brackets go down and 17 cells stay.
INSTANTIATE_TEST_SUITE_P(
    Width20, WrapLineTest,
    testing::Values(
        // Word break finds no delimiter and stops at 20 div 3 = 6 cells.
        TWrapCase{"WordBreakBacksUpToAThird",
                  Letters(25),
                  nullptr,
                  {{Letters(6), ekWrapped}, {Letters(25).substr(6), ekLineBreak}}},
        TWrapCase{"WordBreakOff",
                  Letters(25),
                  Off(&TWrapSettings::WordBreak),
                  {{Letters(20), ekWrapped}, {Letters(25).substr(20), ekLineBreak}}},
        TWrapCase{"WordBreakEndsOnADelimiter",
                  "abcdefghij klmnopqrstuvwxyz",
                  nullptr,
                  {{"abcdefghij ", ekWrapped}, {"klmnopqrstuvwxyz", ekLineBreak}}},
        TWrapCase{"WordBreakEndsAfterADoubleByteCharacter",
                  "abcdefgh" + kKan + "ijklmnopqrstu",
                  nullptr,
                  {{"abcdefgh" + kKan, ekWrapped}, {"ijklmnopqrstu", ekLineBreak}}},
        TWrapCase{"WordBreakEndsOnATab",
                  "abcde\tfghijklmnopqrstuvw",
                  [](TWrapSettings& s) { s.TabSpaceCount = 4; },
                  {{"abcde\t", ekWrapped}, {"fghijklmnopqrstuvw", ekLineBreak}}},
        // The cell after 19 letters is the lead byte of "。": it moves down,
        // then hangs back onto the row.
        TWrapCase{"PunctuationHangs",
                  Letters(19) + kMaru + "z",
                  nullptr,
                  {{Letters(19) + kMaru, ekWrapped}, {"z", ekLineBreak}}},
        // Without hanging, "。" may not begin a row and takes a letter along.
        TWrapCase{"NoHangingPullsALetterDown",
                  Letters(19) + kMaru + "z",
                  Off(&TWrapSettings::FollowPunctuation),
                  {{Letters(18), ekWrapped}, {Letters(19).substr(18) + kMaru + "z", ekLineBreak}}},
        TWrapCase{"NoLeadingNoHanging",
                  Letters(19) + kMaru + "z",
                  [](TWrapSettings& s) {
                    // With the leading rules on as well, as in the case before, the row would
                    // shrink to 18 letters. With both off nothing pulls a letter down, and "。"
                    // begins the next row.
                    s.FollowPunctuation = false;
                    s.Leading = false;
                  },
                  {{Letters(19), ekWrapped}, {kMaru + "z", ekLineBreak}}},
        // A single-byte mark then a double-byte one: W + 3 cells.
        TWrapCase{"HangingReachesWPlus3",
                  Letters(20) + "," + kMaru + "xyz",
                  Off(&TWrapSettings::WordBreak),
                  {{Letters(20) + "," + kMaru, ekWrapped}, {"xyz", ekLineBreak}}},
        TWrapCase{"HangingStopsAtWPlus2",
                  Letters(20) + ",.," + "xyz",
                  [](TWrapSettings& s) {
                    // Two single-byte marks hang to reach cell 22, and the third stays behind.
                    // Leading must be off for this to show, since a "," may not begin a row under
                    // those rules; the next case turns them on.
                    s.WordBreak = false;
                    s.Leading = false;
                  },
                  {{Letters(20) + ",.", ekWrapped}, {",xyz", ekLineBreak}}},
        // The "," left for the next row may not begin it: the leading rules
        // back over the hung marks and take the last letter down as well.
        TWrapCase{"LeadingUndoesHangingThatLeavesAMarkBehind",
                  Letters(20) + ",.," + "xyz",
                  Off(&TWrapSettings::WordBreak),
                  {{Letters(19), ekWrapped}, {Letters(20).substr(19) + ",.,xyz", ekLineBreak}}},
        TWrapCase{"ExactWidthFollowRetMarkOn", Letters(20), nullptr, {{Letters(20), ekLineBreak}}},
        TWrapCase{"ExactWidthFollowRetMarkOff",
                  Letters(20),
                  Off(&TWrapSettings::FollowRetMark),
                  {{Letters(20), ekWrapped}, {"", ekLineBreak}}},
        TWrapCase{"ExactWidthOfDoubleByteOff",
                  Repeat(kKan, 10),
                  Off(&TWrapSettings::FollowRetMark),
                  {{Repeat(kKan, 10), ekWrapped}, {"", ekLineBreak}}},
        TWrapCase{"NineteenCellsAreNotCut", Letters(19), nullptr, {{Letters(19), ekLineBreak}}},
        // A double-byte character across the edge moves down whole.
        TWrapCase{"DoubleByteAtTheEdgeMovesDown",
                  Letters(19) + Repeat(kKan, 3),
                  nullptr,
                  {{Letters(19), ekWrapped}, {Repeat(kKan, 3), ekLineBreak}}},
        TWrapCase{"DoubleByteOnlyLine",
                  Repeat(kKan, 25),
                  nullptr,
                  {{Repeat(kKan, 10), ekWrapped},
                   {Repeat(kKan, 10), ekWrapped},
                   {Repeat(kKan, 5), ekLineBreak}}},
        TWrapCase{"OpeningBracketAtTheEndMovesDown",
                  Letters(18) + kKagi + "stuvwxyz",
                  nullptr,
                  {{Letters(18), ekWrapped}, {kKagi + "stuvwxyz", ekLineBreak}}},
        TWrapCase{"OpeningBracketStaysWithoutLeading",
                  Letters(18) + kKagi + "stuvwxyz",
                  Off(&TWrapSettings::Leading),
                  {{Letters(18) + kKagi, ekWrapped}, {"stuvwxyz", ekLineBreak}}},
        TWrapCase{
            "ClosingBracketPullsTheLetterBefore",
            Letters(19) + kKagiClose + "xyz",
            nullptr,
            {{Letters(18), ekWrapped}, {Letters(19).substr(18) + kKagiClose + "xyz", ekLineBreak}}},
        // With one cell left after the cut the follow rule does not apply;
        // with two it does.
        TWrapCase{"OneClosingMarkMayBeginTheLastRow",
                  Letters(20) + ")",
                  Off(&TWrapSettings::WordBreak),
                  {{Letters(20), ekWrapped}, {")", ekLineBreak}}},
        TWrapCase{"TwoClosingMarksPullALetterDown",
                  Letters(20) + "))",
                  Off(&TWrapSettings::WordBreak),
                  {{Letters(19), ekWrapped}, {Letters(20).substr(19) + "))", ekLineBreak}}},
        TWrapCase{"BracketPairMovesDownTogether",
                  Letters(17) + kKagi + kKagiClose + "ab",
                  nullptr,
                  {{Letters(17), ekWrapped}, {kKagi + kKagiClose + "ab", ekLineBreak}}},
        // The leading rules stop backing at (20 div 5) * 4 = 16 cells.
        TWrapCase{"LeadingGivesUpAtFourFifths",
                  Repeat(kKagi, 13) + "x",
                  nullptr,
                  {{Repeat(kKagi, 8), ekWrapped}, {Repeat(kKagi, 5) + "x", ekLineBreak}}},
        // The tab would reach cell 24 but ends at the wrap width.
        TWrapCase{"TabEndsAtTheWrapWidth",
                  Letters(17) + "\tXYZ",
                  nullptr,
                  {{Letters(17) + "\t", ekWrapped}, {"XYZ", ekLineBreak}}},
        // The second row starts at cell 19, so its edge (38) falls inside the
        // tab at cells 37-40: the row keeps the tab and the next row starts
        // after its fillers.
        TWrapCase{"CutInsideATabSkipsItsFillers",
                  Letters(18) + kKagi + Letters(16) + "\tXYZ",
                  OnlyLeading(),
                  {{Letters(18), ekWrapped},
                   {kKagi + Letters(16) + "\t", ekWrapped},
                   {"XYZ", ekLineBreak}}},
        TWrapCase{"EmptyLine", "", nullptr, {{"", ekLineBreak}}},
        TWrapCase{"WordWrapOff",
                  Letters(60),
                  Off(&TWrapSettings::WordWrap),
                  {{Letters(60), ekLineBreak}}}),
    [](const testing::TestParamInfo<TWrapCase>& info) { return info.param.name; });

// An empty text is still one line, with and without wrapping, so a list filled from it is never
// without a row.
TEST(WrapText, EmptyTextGivesOneEmptyRow) {
  for (bool wrap : {false, true}) {
    TWrapSettings s = AllOn();
    s.WordWrap = wrap;
    EXPECT_EQ(Wrap("", s), (std::vector<TRow>{{"", ekLineBreak}}));
  }
}

TEST(WrapText, WithoutWordWrapEveryLineIsOneRow) {
  TWrapSettings s = AllOn();
  s.WordWrap = false;
  // A break at the very end closes its line and opens no further empty row.
  EXPECT_EQ(Wrap("a\r\n", s), (std::vector<TRow>{{"a", ekLineBreak}}));
  // "\r" and "\n" each end a line on their own, so "\n\n" leaves an empty line between b and c.
  EXPECT_EQ(Wrap("a\rb\n\nc", s),
            (std::vector<TRow>{
                {"a", ekLineBreak}, {"b", ekLineBreak}, {"", ekLineBreak}, {"c", ekLineBreak}}));
}

TEST(WrapText, EachLineOfATextIsCutOnItsOwn) {
  TWrapSettings s = AllOn();
  s.FollowRetMark = false;
  // Only "\r\n" counts as a single break. The "\n" after "short" and the "\r" that follows are
  // two, which gives the empty row between them. The first line fills the width exactly and, with
  // FollowRetMark off, gets an empty row of its own for the line break.
  const std::string text = Letters(20) + "\r\n" + "short\n" + "\r" + Letters(25) + "\r\n";
  EXPECT_EQ(Wrap(text, s), (std::vector<TRow>{{Letters(20), ekWrapped},
                                              {"", ekLineBreak},
                                              {"short", ekLineBreak},
                                              {"", ekLineBreak},
                                              {Letters(6), ekWrapped},
                                              {Letters(25).substr(6), ekLineBreak}}));
}

TEST(WrapText, ReplacesTheListsRowsInOneChange) {
  TEditorStringList list;
  list.Add("old");
  // Fills all three fields of the old row, so that any bit carried over into the new row 0 would
  // show in the exact comparison at the end.
  list.SetAttribute(0, 0xFFFF);
  int changes = 0;
  // Set after the old row is in place, so only WrapText is counted. Removing one row and adding
  // two must reach the handler as one change.
  list.OnChange = [&](TObject*) { ++changes; };
  WrapText(Letters(25), list, AllOn());
  EXPECT_EQ(changes, 1);
  // Stops the test here if the count is wrong, because reading a missing row below would raise the
  // index error.
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Attribute(0), static_cast<uint32_t>(ekWrapped));
  EXPECT_EQ(list.Attribute(1), static_cast<uint32_t>(ekLineBreak));
}

TEST(WrapText, SettingsComeFromTheWrapOptions) {
  TEditorWrapOption option;
  option.SetWrapByte(20);
  // Without word break the 25 letters would be cut at 20. The cut at 6 shows that both the width
  // and this option reached the settings.
  option.SetWordBreak(true);
  TWrapSettings s = TWrapSettings::From(option, true, 8, DefaultDelimiters());
  EXPECT_EQ(Wrap(Letters(25), s),
            (std::vector<TRow>{{Letters(6), ekWrapped}, {Letters(25).substr(6), ekLineBreak}}));
  option.SetPunctuationStr("");
  option.SetFollowPunctuation(true);
  // Built again after the options have changed, so the test does not depend on whether the earlier
  // settings would follow them.
  s = TWrapSettings::From(option, true, 8, DefaultDelimiters());
  // An empty punctuation list lets nothing hang.
  EXPECT_EQ(Wrap(Letters(19) + kMaru + "z", s),
            (std::vector<TRow>{{Letters(19), ekWrapped}, {kMaru + "z", ekLineBreak}}));
}

// A wrapper reused across lines of different shapes gives what fresh ones do.
TEST(LineWrapper, ReuseGivesTheSameRowsAsFreshWrappers) {
  TLineWrapper wrapper(AllOn());
  // Long, empty, double-byte, exact-width, tabbed and short lines follow each other, so anything
  // the wrapper keeps from one line meets a line of another shape. The second pass adds the step
  // from the shortest line back to the longest.
  const std::vector<std::string> lines = {
      Letters(90), "", Repeat(kKan, 33), Letters(20), "a\tb\tc" + Letters(40), Letters(3)};
  for (int pass = 0; pass < 2; ++pass)
    for (const std::string& line : lines) {
      TLineWrapper fresh(AllOn());
      const std::vector<TRowCut> expected = fresh.CutLine(line);
      // Compared in full before the wrapper is given its next line, so it does not matter whether
      // the reference points into the wrapper.
      const std::vector<TRowCut>& got = wrapper.CutLine(line);
      // The loop indexes both lists by the size of one, so differing sizes must end the test
      // first.
      ASSERT_EQ(got.size(), expected.size()) << line;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].FirstByte, expected[i].FirstByte);
        EXPECT_EQ(got[i].ByteCount, expected[i].ByteCount);
        EXPECT_EQ(got[i].EndKind, expected[i].EndKind);
      }
    }
}

TEST(LineWrapper, AnEmptyViewIsOneEmptyRow) {
  TLineWrapper wrapper(AllOn());
  // A default string_view has a null data pointer as well as length 0, unlike the "" of the
  // EmptyLine case.
  const std::vector<TRowCut>& cuts = wrapper.CutLine(std::string_view());
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].ByteCount, 0);
  EXPECT_EQ(cuts[0].EndKind, ekLineBreak);
  EXPECT_EQ(CellMap(std::string_view(), DefaultDelimiters(), TCellLayout{}), "");
}

// Widths far below the setter's range must still end.
TEST(LineWrapper, TinyWidthsStillAdvance) {
  // Zero and negative widths are included, and at width 1 even a single double-byte character is
  // wider than the row.
  for (int w : {-3, 0, 1, 2, 3, 4}) {
    TWrapSettings s = AllOn();
    s.WrapByte = w;
    // Mixes letters, opening brackets, kanji, a tab and a mark that may not begin a row, so that
    // the rules which move a cut back all get their chance to leave nothing on the row.
    const std::string line = Letters(7) + Repeat(kKagi, 3) + Repeat(kKan, 2) + "\t" + kMaru;
    std::string joined;
    for (const TRow& row : Wrap(line, s)) {
      // A wrapped row without text would mean the cut made no progress, and wrapping could go on
      // for ever. Only a row that ends the line may be empty.
      EXPECT_TRUE(!row.text.empty() || row.kind == ekLineBreak);
      joined += row.text;
    }
    // No byte may be lost or repeated, however narrow the rows become.
    EXPECT_EQ(joined, line) << w;
  }
}

}  // namespace
}  // namespace tarn
