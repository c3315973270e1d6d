// The caret primitives (SetCol, SetRow, SetRowCol, CaretFromOffset) and the
// column rules they keep: double-byte halves, tabs with and without InTab,
// free caret, the kept column, wrapped row ends and the place after a final
// line break. Without a window: the rules need none.
#include <random>

#include "editor_fixture.h"
#include "tests/support/random_sjis_text.h"

namespace tarn::test {
namespace {

const std::string A = "\x82\xA0";  // あ, a double-byte character
const std::string I = "\x82\xA2";  // い

struct TSettings {
  bool FreeCaret = false;
  bool InTab = false;
  bool KeepCaret = false;
  int TabSpaceCount = 8;
  int WrapByte = 0;  // 0: no wrapping
};

// Wrapping is switched on here but never off, so a WrapByte of 0 relies on a fresh editor that
// does not wrap. The callers apply the settings before they set the text.
void Apply(TEditor& Editor, const TSettings& S) {
  Editor.Caret().FreeCaret = S.FreeCaret;
  Editor.Caret().InTab = S.InTab;
  Editor.Caret().KeepCaret = S.KeepCaret;
  Editor.Caret().SetTabSpaceCount(S.TabSpaceCount);
  if (S.WrapByte > 0) {
    Editor.WrapOption().SetWrapByte(S.WrapByte);
    Editor.SetWordWrap(true);
  }
}

// The rules every primitive leaves the caret in.
void ExpectCaretRules(const TEditor& Editor, const TSettings& S) {
  const int count = Editor.RowCount();
  ASSERT_GE(Editor.Row(), 0);
  ASSERT_LE(Editor.Row(), count);
  // Row may equal the row count only when the text ends in a line break: "abc" allows row 0,
  // "abc\r\n" also row 1. The count test comes first so that RowEnd is not asked about row -1.
  if (count > 0 && Editor.RowEnd(count - 1) == ekEndOfText) {
    ASSERT_LT(Editor.Row(), count);
  }
  ASSERT_GE(Editor.Col(), 0);
  ASSERT_LE(Editor.Col(), 1000);
  // The map has one character per display cell, so a column indexes it directly. The checks below
  // read '5' as the right half of a double-byte character and '3' as a tab's cells after its
  // first.
  const std::string map = Editor.CellMap(Editor.Row());
  const int col = Editor.Col();
  // At or past the row's end there is no cell. The 0 then matches neither '5' nor '3', and the
  // last check alone decides whether the column is allowed.
  const char cell = col < static_cast<int>(map.size()) ? map[static_cast<size_t>(col)] : 0;
  ASSERT_NE(cell, '5') << "on the right half of a character";
  if (!S.InTab) {
    ASSERT_NE(cell, '3') << "inside a tab";
  }
  if (!S.FreeCaret) {
    ASSERT_LE(col, static_cast<int>(map.size())) << "past the row's end";
  }
}

// One step of a caret script: 'c' SetCol, 'r' SetRow, 'b' SetRowCol.
struct TStep {
  char Op;
  // For 'c' this is the column and for 'r' the row. Only 'b' uses both numbers, as row and column.
  int A;
  int B = 0;
};

struct TCase {
  const char* Name;
  std::string Text;
  TSettings Settings;
  std::vector<TStep> Steps;
  int WantRow;
  int WantCol;
};

void RunCase(const TCase& c) {
  SCOPED_TRACE(c.Name);
  TEditor editor;
  Apply(editor, c.Settings);
  SetText(editor, c.Text);
  editor.SetRowCol(0, 0);
  for (const TStep& s : c.Steps) {
    if (s.Op == 'c') editor.SetCol(s.A);
    if (s.Op == 'r') editor.SetRow(s.A);
    if (s.Op == 'b') editor.SetRowCol(s.A, s.B);
    // A fatal failure inside the helper ends just the helper. The script goes on, and the final
    // row and column are still compared.
    ExpectCaretRules(editor, c.Settings);
  }
  EXPECT_EQ(editor.Row(), c.WantRow);
  EXPECT_EQ(editor.Col(), c.WantCol);
}

const TSettings kPlain{};
const TSettings kFree{.FreeCaret = true};
const TSettings kKeep{.KeepCaret = true};
const TSettings kTab4{.TabSpaceCount = 4};
const TSettings kTab4InTab{.InTab = true, .TabSpaceCount = 4};
const TSettings kWrap20{.WrapByte = 20};
const TSettings kWrap20Free{.FreeCaret = true, .WrapByte = 20};

// SetCol leaves a right half in the direction of the move: in two double-byte characters, column 1
// becomes 2 when coming from 0, but 0 when coming from 2. SetRowCol goes back to the left half
// instead, so 3 becomes 2 even though the caret came from 0.
TEST(EditorCaretMoves, DoubleByteCharactersAreNeverSplit) {
  const std::vector<TCase> cases = {
      {"right skips the right half", A + I, kPlain, {{'c', 1}}, 0, 2},
      {"left lands on the left half", A + I, kPlain, {{'c', 2}, {'c', 1}}, 0, 0},
      {"to the end", A + I, kPlain, {{'c', 3}}, 0, 4},
      {"after a letter", "x" + A, kPlain, {{'c', 2}}, 0, 3},
      {"a click on a right half", A + I, kPlain, {{'b', 0, 3}}, 0, 2},
      {"a click on a left half", A + I, kPlain, {{'b', 0, 1}}, 0, 0},
  };
  for (const TCase& c : cases) RunCase(c);
}

// Without InTab a tab acts as one wide character. With the tab on columns 1 to 3, SetCol(2) from 1
// gives 4, SetCol(3) from 4 gives 1, and SetRowCol to column 3 gives 1. With InTab the requested
// column stands.
TEST(EditorCaretMoves, TabsWithAndWithoutInTab) {
  // "a", tab, "b" with tabs of 4: cells 1 2 3 3 1.
  const std::vector<TCase> cases = {
      {"right past the tab", "a\tb", kTab4, {{'c', 1}, {'c', 2}}, 0, 4},
      {"left onto the tab", "a\tb", kTab4, {{'c', 4}, {'c', 3}}, 0, 1},
      {"in tab right", "a\tb", kTab4InTab, {{'c', 1}, {'c', 2}}, 0, 2},
      {"in tab left", "a\tb", kTab4InTab, {{'c', 4}, {'c', 3}}, 0, 3},
      {"a click in the tab", "a\tb", kTab4, {{'b', 0, 3}}, 0, 1},
      {"a click in the tab, in tab", "a\tb", kTab4InTab, {{'b', 0, 3}}, 0, 3},
      {"tab of 8 at the start", "\tx", kPlain, {{'c', 5}}, 0, 8},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST(EditorCaretMoves, FreeCaretAndTheRowEnd) {
  const std::vector<TCase> cases = {
      {"free: past the end", "abc", kFree, {{'c', 40}}, 0, 40},
      {"free: at most 1000", "abc", kFree, {{'c', 5000}}, 0, 1000},
      {"free: not negative", "abc", kFree, {{'c', 8}, {'c', -3}}, 0, 0},
      {"not free: the end", "abc", kPlain, {{'c', 40}}, 0, 3},
      {"free: vertical keeps it", "abcdef\r\nab", kFree, {{'c', 5}, {'r', 1}}, 1, 5},
      {"not free: shortened", "abcdef\r\nab", kPlain, {{'c', 5}, {'r', 1}}, 1, 2},
  };
  for (const TCase& c : cases) RunCase(c);
}

// Without KeepCaret a short row cuts the column for good: 6 becomes 2 on "ab", then 0 on the empty
// row, and stays 0. With it, 6 returns on the long row. A SetCol in between replaces the
// remembered column, so the caret comes back at 1, not 5.
TEST(EditorCaretMoves, TheKeptColumnComesBackAfterShortRows) {
  const std::string text = "abcdefgh\r\nab\r\n\r\nabcdefgh";
  const std::string dbcs = "abc\r\n" + A + A + "\r\nabc";
  const std::vector<TCase> cases = {
      {"keep: back on the long row", "abcdef\r\nab", kKeep, {{'c', 5}, {'r', 1}, {'r', 0}}, 0, 5},
      {"no keep: stays short", "abcdef\r\nab", kPlain, {{'c', 5}, {'r', 1}, {'r', 0}}, 0, 2},
      {"keep over two short rows", text, kKeep, {{'c', 6}, {'r', 1}, {'r', 2}, {'r', 3}}, 3, 6},
      {"no keep over two short rows", text, kPlain, {{'c', 6}, {'r', 1}, {'r', 2}, {'r', 3}}, 3, 0},
      {"a horizontal move forgets",
       "abcdef\r\nab",
       kKeep,
       {{'c', 5}, {'r', 1}, {'c', 1}, {'r', 0}},
       0,
       1},
      // Shifting off a right half is remembered even without KeepCaret.
      {"half shift remembered", dbcs, kPlain, {{'c', 1}, {'r', 1}, {'r', 2}}, 2, 1},
      {"tab shift remembered",
       "\tx\r\nabcdefghij",
       kPlain,
       {{'r', 1}, {'c', 3}, {'r', 0}, {'r', 1}},
       1,
       3},
  };
  for (const TCase& c : cases) RunCase(c);
}

// Column 20 of a wrapped row would be the same place in the text as the start of the next row, so
// the caret stops at 19, or at 18 where 19 is a right half. The line's last row is held to 19 as
// well under free caret, though 10 is allowed beyond its 5 letters.
TEST(EditorCaretMoves, WrappedRowEnds) {
  // 25 letters wrapped at 20: a row of 20 (wrapped), then one of 5.
  const std::string letters(25, 'a');
  // 18 letters and a double-byte character fill the first row exactly.
  const std::string halves = std::string(18, 'a') + A + "bbbbb";
  const std::vector<TCase> cases = {
      {"end of a wrapped row", letters, kWrap20Free, {{'c', 20}}, 0, 19},
      {"end of a wrapped row, not free", letters, kWrap20, {{'c', 20}}, 0, 19},
      {"end of a wrapped row on a half", halves, kWrap20Free, {{'c', 20}}, 0, 18},
      {"last row of the line, free", letters, kWrap20Free, {{'r', 1}, {'c', 30}}, 1, 19},
      {"last row of the line, below the width", letters, kWrap20Free, {{'r', 1}, {'c', 10}}, 1, 10},
      {"last row of the line, not free", letters, kWrap20, {{'r', 1}, {'c', 30}}, 1, 5},
  };
  for (const TCase& c : cases) RunCase(c);
}

// "abc\r\n" has one row, so SetRow(5) stops at row 1, the place after the break. That place is
// empty: column 3 survives there with free caret and becomes 0 without. "abc" has no such place,
// and SetRow(5) stays on row 0.
TEST(EditorCaretMoves, RowsAndThePlaceAfterAFinalLineBreak) {
  const std::vector<TCase> cases = {
      {"no final break", "abc", kPlain, {{'r', 5}}, 0, 0},
      {"final break", "abc\r\n", kPlain, {{'c', 3}, {'r', 5}}, 1, 0},
      {"final break, free", "abc\r\n", kFree, {{'c', 3}, {'r', 5}}, 1, 3},
      {"negative", "abc\r\ndef", kPlain, {{'r', 1}, {'r', -4}}, 0, 0},
      {"empty text", "", kPlain, {{'r', 5}, {'c', 5}}, 0, 0},
      {"empty text, free", "", kFree, {{'r', 5}, {'c', 5}}, 0, 5},
      {"the place after the last row", "a\r\nb\r\n", kPlain, {{'r', 2}, {'c', 1}}, 2, 0},
  };
  for (const TCase& c : cases) RunCase(c);
}

TEST(EditorCaretMoves, SetRowRepeatedOnThePlaceAfterTheTextRenormalises) {
  TEditor editor;
  Apply(editor, kFree);
  SetText(editor, "abc\r\n");
  editor.SetRowCol(1, 7);
  // Column 7 on the empty last place is legal only with free caret, so switching it off leaves a
  // column that the next SetRow has to correct.
  editor.Caret().FreeCaret = false;
  // Row equals the row count: SetRow runs again and applies the rules.
  editor.SetRow(1);
  EXPECT_EQ(editor.Col(), 0);
}

TEST(EditorCaretMoves, RulerMarksFollowTheCaretColumn) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  editor.Ruler().SetVisible(true);
  editor.Caret().FreeCaret = false;
  SetText(editor, "abcdef\r\nab");
  // Marks recorded during the setup are dropped, so the comparison sees those of the single move
  // that follows.
  editor.MarkCalls.clear();
  editor.SetCol(4);
  EXPECT_EQ(editor.MarkCalls, (std::vector<std::string>{"erase 0", "draw 4"}));
  editor.MarkCalls.clear();
  editor.SetRow(1);
  EXPECT_EQ(editor.MarkCalls, (std::vector<std::string>{"erase 4", "draw 2"}));
  editor.MarkCalls.clear();
  editor.SetRow(0);  // the column stays 2
  EXPECT_TRUE(editor.MarkCalls.empty());
  editor.Ruler().SetVisible(false);
  editor.SetCol(1);
  EXPECT_TRUE(editor.MarkCalls.empty());
}

// Offsets count bytes from the start of row From, while the wanted columns are display cells:
// offset 1 in "\tb" is column 8. In "abc\r\nde", offset 4 falls between CR and LF and gives the
// row's end, 7 is 5 + 2 and gives (1, 2), and 99 stops at the end of the text.
TEST(EditorCaretMoves, CaretFromOffset) {
  struct TOffsetCase {
    std::string Text;
    int From;
    int Offset;
    int WantRow;
    int WantCol;
  };
  const std::vector<TOffsetCase> cases = {
      // "abc" + CR LF contributes 5, "de" (end of text) 3.
      {"abc\r\nde", 0, 5, 1, 0}, {"abc\r\nde", 0, 3, 0, 3}, {"abc\r\nde", 0, 4, 0, 3},
      {"abc\r\nde", 0, 0, 0, 0}, {"abc\r\nde", 0, 7, 1, 2}, {"abc\r\nde", 0, 99, 1, 2},
      {"abc\r\nde", 1, 1, 1, 1}, {"abc\r\n", 0, 5, 1, 0},   {"abc\r\n", 0, 50, 1, 0},
      {"", 0, 3, 0, 0},          {A + I + A, 0, 1, 0, 2},   {A + I + A, 0, 4, 0, 4},
      {"\tb", 0, 1, 0, 8},
  };
  for (const TOffsetCase& c : cases) {
    SCOPED_TRACE(c.Text + " " + std::to_string(c.Offset));
    TEditor editor;
    Apply(editor, kPlain);
    SetText(editor, c.Text);
    editor.CaretFromOffset(c.From, c.Offset);
    EXPECT_EQ(editor.Row(), c.WantRow);
    EXPECT_EQ(editor.Col(), c.WantCol);
  }
}

TEST(EditorCaretMoves, CaretFromOffsetAcrossWrappedRows) {
  TEditor editor;
  Apply(editor, kWrap20);
  SetText(editor, std::string(25, 'a') + "\r\nxy");
  ASSERT_EQ(editor.RowCount(), 3);
  // A wrap point counts 0: offset 20 is the start of the second row.
  editor.CaretFromOffset(0, 20);
  EXPECT_EQ(editor.Row(), 1);
  EXPECT_EQ(editor.Col(), 0);
  // 20 letters, 5 letters and 2 for the line break make 27, the start of "xy".
  editor.CaretFromOffset(0, 27);
  EXPECT_EQ(editor.Row(), 2);
  EXPECT_EQ(editor.Col(), 0);
}

// Random texts of letters, spaces, tabs, double-byte characters and line
// breaks, wrapped or not.
std::string RandomText(std::mt19937& Random, int Lines) {
  // The last piece is a double-byte pair whose second byte equals the letter 'A', so code that
  // looks at single bytes would mistake it for a letter.
  const std::vector<std::string> pieces = {"a", "b", " ", "\t", A, I, "xyz", ",", "\x82\x41"};
  return RandomLines(Random, pieces, Lines, 30);
}

TEST(EditorCaretMoves, RandomScriptsKeepTheCaretRules) {
  // The fixed seed repeats the same scripts on every run, so the round and step printed on a
  // failure are enough to find it again.
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    TSettings s;
    s.FreeCaret = random() % 2;
    s.InTab = random() % 2;
    s.KeepCaret = random() % 2;
    s.TabSpaceCount = 2 + 2 * static_cast<int>(random() % 4);
    s.WrapByte = random() % 2 ? 20 + static_cast<int>(random() % 10) : 0;
    TEditor editor;
    Apply(editor, s);
    SetText(editor, RandomText(random, 1 + static_cast<int>(random() % 6)));
    for (int step = 0; step < 80; ++step) {
      // Rows run from -1 to one past the row count and columns from -5 to 54, so the primitives
      // also get values they must clamp.
      const int row = static_cast<int>(random() % (editor.RowCount() + 3)) - 1;
      const int col = static_cast<int>(random() % 60) - 5;
      switch (random() % 4) {
        case 0:
          editor.SetCol(col);
          break;
        case 1:
          editor.SetRow(row);
          break;
        case 2:
          editor.SetRowCol(row, col);
          break;
        default:
          editor.CaretFromOffset(0, static_cast<int>(random() % (editor.GetTextLen() + 4)));
      }
      // The helper's fatal failures do not leave this loop by themselves. The wrapper ends the
      // test at the first broken rule, before later steps start from a bad caret.
      ASSERT_NO_FATAL_FAILURE(ExpectCaretRules(editor, s)) << round << " " << step;
    }
  }
}

}  // namespace
}  // namespace tarn::test
