// Rows, columns, byte indexes and character offsets: the per-row queries,
// the conversions both ways, client points, logical-line positions and word
// movement, checked on tables and against plain re-computations on random
// texts.
#include <random>

#include "editor_fixture.h"
#include "tests/support/random_sjis_text.h"

namespace tarn::test {
namespace {

// Builds small documents in an editor and compares its answers with values worked out by hand or
// by simple counting. Three measures of a place run through the tests: the display column, where a
// tab fills several cells and a double-byte character two; the byte index in a row; and the offset
// over several rows, where a line break counts two bytes. Fixed tables pin the edge cases, and
// seeded random texts, with and without wrapping, check that the conversions agree with each other
// and with the plain counts.
const std::string A = "\x82\xA0";  // あ

using EditorPositions = EditorTest;

TEST(EditorRowQueries, RowsOutsideTheTextAreEmptyEndOfTextRows) {
  TEditor editor;
  editor.Caret().SetTabSpaceCount(4);
  // With tab stops of 4, "x" takes column 0, the tab columns 1 to 3 and the character columns 4
  // and 5, so the width is 6. In the map "123345", 2 is the tab's first cell, 3 its fillers, and 4
  // and 5 the two halves of the character.
  SetText(editor, "x\t" + A + "\r\nab");
  EXPECT_EQ(editor.RowString(0), "x\t" + A);
  EXPECT_EQ(editor.ExpandedRow(0), "x   " + A);
  EXPECT_EQ(editor.RowWidth(0), 6);
  EXPECT_EQ(editor.CellMap(0), "123345");
  EXPECT_EQ(editor.RowEnd(0), ekLineBreak);
  EXPECT_EQ(editor.RowEnd(1), ekEndOfText);
  // One row before the text, the first one after it, and one far beyond.
  for (int row : {-1, 2, 50}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(editor.RowString(row), "");
    EXPECT_EQ(editor.ExpandedRow(row), "");
    EXPECT_EQ(editor.RowWidth(row), 0);
    EXPECT_EQ(editor.CellMap(row), "");
    EXPECT_EQ(editor.RowEnd(row), ekEndOfText);
  }
}

TEST(EditorRowQueries, ColumnsAndIndexes) {
  TEditor editor;
  editor.Caret().SetTabSpaceCount(4);
  SetText(editor, "a\tb" + A + "c");  // cells 1 2 3 3 1 4 5 1
  struct TCase {
    int Col;
    int Index;
  };
  // Column -> index counts the fillers up to and including the column.
  const std::vector<TCase> toIndex = {{0, 0}, {1, 1}, {2, 1}, {3, 1},  {4, 2},
                                      {5, 3}, {7, 5}, {8, 6}, {12, 10}};
  // Column 3 has the fillers 2 and 3 up to it, so its index is 3 - 2 = 1, the tab itself. The
  // index is not limited to the row: column 12 lies past the end and gives 12 - 2 = 10.
  for (const TCase& c : toIndex) EXPECT_EQ(editor.ColToIndex(0, c.Col), c.Index) << c.Col;
  const std::vector<TCase> toCol = {
      {0, 0}, {1, 1}, {4, 2}, {5, 3}, {7, 4} /* inside the character */, {7, 5}, {8, 6}, {8, 20}};
  // The way back is limited, unlike the one above: index 20 gives column 8, the end of the row.
  // Index 4, the second byte of the character, gives the column after it, the same as index 5.
  for (const TCase& c : toCol) EXPECT_EQ(editor.IndexToCol(0, c.Index), c.Col) << c.Index;
}

TEST(EditorRowQueries, TextLengthAndOffsets) {
  TEditor editor;
  SetText(editor, "abc\r\nde\r\nf");
  // 3 + 2 + 2 + 2 + 1: both line breaks count, and the last row has none.
  EXPECT_EQ(editor.GetTextLen(), 10);
  EXPECT_EQ(editor.OffsetFromRow(0, 0, 0), 0);
  EXPECT_EQ(editor.OffsetFromRow(0, 1, 0), 5);
  EXPECT_EQ(editor.OffsetFromRow(0, 2, 1), 10);
  // Offsets count from the start of the row given first, so row 1 contributes "de" and its break,
  // 4 bytes.
  EXPECT_EQ(editor.OffsetFromRow(1, 2, 0), 4);
  EXPECT_EQ(editor.OffsetFromRow(0, 3, 0), 11) << "the end-of-text row counts its length + 1";
  SetText(editor, "");
  EXPECT_EQ(editor.GetTextLen(), 0);
  SetText(editor, "abc\r\n");
  EXPECT_EQ(editor.GetTextLen(), 5);
  EXPECT_EQ(editor.OffsetFromRow(0, 1, 0), 5);
}

// Random documents for the round trips.
std::string RandomText(std::mt19937& Random, int Lines) {
  // Tabs and double-byte characters make columns and byte indexes differ, and the blanks and
  // punctuation give word breaking places to work with.
  const std::vector<std::string> pieces = {"a", "b", " ", "\t", A, "\x88\x9F", "xyz", ",", "."};
  return RandomLines(Random, pieces, Lines, 70);
}

TEST(EditorRowQueries, OffsetsAndCaretFromOffsetAreInverseAtEveryCharacterBoundary) {
  // The fixed seed gives the same documents on each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (int round = 0; round < 40; ++round) {
    TEditor editor;
    editor.Caret().FreeCaret = round % 3 == 0;
    // The rounds mix the settings: tab stops of 2, 4, 6 and 8, wrapping in the odd rounds at
    // widths of 20 to 34, and word breaking in half of those.
    editor.Caret().SetTabSpaceCount(2 + 2 * (round % 4));
    if (round % 2) {
      editor.WrapOption().SetWrapByte(20 + round % 15);
      editor.WrapOption().SetWordBreak(round % 4 == 1);
      editor.SetWordWrap(true);
    }
    const std::string text = RandomText(random, 1 + static_cast<int>(random() % 8));
    SetText(editor, text);
    EXPECT_EQ(editor.GetTextLen(), static_cast<int>(text.size()));
    EXPECT_EQ(editor.GetTextLen(), static_cast<int>(editor.Lines().Text().size()));
    int expected = 0;  // the offset counted by hand
    for (int row = 0; row < editor.RowCount(); ++row) {
      const std::string s = editor.RowString(row);
      // The character starts of the row (it holds no line break), and its end.
      for (int index : Boundaries(s)) {
        const int col = editor.IndexToCol(row, index);
        ASSERT_EQ(editor.ColToIndex(row, col), index) << row << " " << index;
        const int offset = editor.OffsetFromRow(0, row, col);
        // "expected" is the offset of the row's start, so the byte index is simply added to it.
        ASSERT_EQ(offset, expected + index) << row << " " << index;
        // The end of a wrapped row is the start of the next one.
        if (editor.RowEnd(row) == ekWrapped && index == static_cast<int>(s.size())) continue;
        editor.CaretFromOffset(0, offset);
        ASSERT_EQ(editor.Row(), row) << offset;
        ASSERT_EQ(editor.Col(), col) << offset;
        // Counting from any earlier row gives the same place.
        const int from = row > 0 ? static_cast<int>(random() % row) : 0;
        // The offset handed over must be relative to the row it is counted from, so the part
        // before that row is subtracted.
        editor.CaretFromOffset(from, offset - editor.OffsetFromRow(0, from, 0));
        ASSERT_EQ(editor.Row(), row);
        ASSERT_EQ(editor.Col(), col);
      }
      const TEndKind end = editor.RowEnd(row);
      // A wrapped row adds only its own bytes, since no character separates it from the next one.
      // The end-of-text row adds one, the same extra place that OffsetFromRow counts.
      expected += static_cast<int>(s.size()) + (end == ekLineBreak   ? 2
                                                : end == ekEndOfText ? 1
                                                                     : 0);
    }
  }
}

// The logical-line queries, counted the plain way.
int ReferenceLineIndex(const TEditor& Editor, int Row) {
  // Without wrapping each row is a line of its own. With it, the line number is the number of line
  // breaks in the rows above, so continuation rows share the number of their first row.
  if (!Editor.WordWrap()) return Row;
  int n = 0;
  for (int r = 0; r < Row && r < Editor.RowCount(); ++r) n += Editor.RowEnd(r) == ekLineBreak;
  return n;
}

int ReferenceCharIndex(TEditor& Editor, int Row, int Col) {
  // The row just after the last one is still a valid place; only rows beyond it give -1.
  if (Row < 0 || Col < 0 || Row > Editor.RowCount()) return -1;
  const std::string map = Editor.CellMap(Row);
  auto cell = [&map](int c) { return c < static_cast<int>(map.size()) ? map[c] : 0; };
  // A column inside a character or a tab belongs to its first cell. In the cells 1 2 3 3 1 4 5 1,
  // column 6 steps back to 5, and column 3 goes back over the fillers to the tab at 1.
  if (cell(Col) == '5') --Col;
  while (Col > 0 && cell(Col) == '3') --Col;
  // ColToIndex runs on past the end of a row, so the result is cut to the row's length.
  int index = std::min(static_cast<int>(Editor.RowString(Row).size()), Editor.ColToIndex(Row, Col));
  // Rows above that ended by wrapping belong to the same line, so their bytes are added. The first
  // row with a real line break ends the walk.
  for (int r = Row - 1; r >= 0 && Editor.RowEnd(r) == ekWrapped; --r)
    index += static_cast<int>(Editor.RowString(r).size());
  return index;
}

TEST(EditorRowQueries, LogicalLinePositionsMatchAPlainCount) {
  std::mt19937 random(17);
  for (int round = 0; round < 30; ++round) {
    TEditor editor;
    if (round % 3) {
      editor.WrapOption().SetWrapByte(20 + round % 7);
      editor.SetWordWrap(true);
    }
    SetText(editor, RandomText(random, 1 + static_cast<int>(random() % 10)));
    // The range goes one row below zero and one past the valid place after the text, so the
    // refusals are compared as well.
    for (int row = -1; row <= editor.RowCount() + 1; ++row) {
      if (row >= 0) {
        ASSERT_EQ(editor.LineIndexOfRow(row), ReferenceLineIndex(editor, row)) << row;
      }
      for (int col : {-1, 0, 1, 2, 3, 5, 8, 13, 19, 30, 200})
        ASSERT_EQ(editor.CharIndexInLine(row, col), ReferenceCharIndex(editor, row, col))
            << row << " " << col;
    }
  }
}

TEST(EditorRowQueries, LineIndexOfThePlaceAfterTheText) {
  TEditor editor;
  editor.WrapOption().SetWrapByte(20);
  editor.SetWordWrap(true);
  SetText(editor, std::string(30, 'a') + "\r\nb");  // rows: 20 (wrapped), 10, b
  ASSERT_EQ(editor.RowCount(), 3);
  EXPECT_EQ(editor.LineIndexOfRow(0), 0);
  EXPECT_EQ(editor.LineIndexOfRow(1), 0);
  EXPECT_EQ(editor.LineIndexOfRow(2), 1);
  EXPECT_EQ(editor.LineIndexOfRow(3), 1) << "the end-of-text row has no line break";
  // Row 1 continues the line after 20 bytes, so column 4 is byte 24 of the line.
  EXPECT_EQ(editor.CharIndexInLine(1, 4), 24);
  EXPECT_EQ(editor.CharIndexInLine(4, 0), -1);
  SetText(editor, std::string(30, 'a') + "\r\n");
  EXPECT_EQ(editor.LineIndexOfRow(2), 1);
  EXPECT_EQ(editor.CharIndexInLine(2, 0), 0);
}

TEST_F(EditorPositions, ClientPointsToRowsAndColumns) {
  TEditor editor;
  Place(editor);
  editor.Margin().SetLeft(30);
  editor.Margin().SetTop(2);
  // The X values in the table are worked out from a cell width of 8 and a text start of 30, so
  // they mean nothing if these differ.
  ASSERT_EQ(editor.ColWidth(), 8);
  ASSERT_EQ(editor.TextLeft(), 30);
  struct TCase {
    int X;
    bool Rounding;
    int WantCol;
  };
  // With rounding, a point goes to the next column only beyond the middle of a cell: 4 pixels in
  // stays, 5 moves on. Without it, the column changes at the full 8 pixels, at X 38. Points left
  // of the text give column 0.
  const std::vector<TCase> cases = {
      {34, true, 0},
      {35, true, 1},
      {34, false, 0},
      {35, false, 0},
      {38, false, 1},
      {29, false, 0},
      {10, true, 0},
      {0, false, 0},
      {30 + 8 * 7 + 4, true, 7},
      {30 + 8 * 7 + 5, true, 8},
  };
  for (const TCase& c : cases) {
    int col = -9, row = -9;
    // The Y value is the top margin of 2, three rows of 16 pixels, and 5 more, so row 3. The
    // editor has no text, which shows that the row is not limited to existing ones.
    editor.PosToRowCol(c.X, 2 + 16 * 3 + 5, c.Rounding, col, row);
    EXPECT_EQ(col, c.WantCol) << c.X << " " << c.Rounding;
    EXPECT_EQ(row, 3);
  }
  int col = 0, row = 0;
  editor.PosToRowCol(40, 0, false, col, row);
  EXPECT_EQ(row, 0) << "just above the text still maps to the top row";
  editor.SetTopCol(10);
  editor.PosToRowCol(34, 2, true, col, row);
  // The point itself rounds to column 0 of the visible part, and the ten columns scrolled away are
  // added.
  EXPECT_EQ(col, 10);
}

TEST_F(EditorPositions, ClientPointsToIndexes) {
  TEditor editor;
  Place(editor);
  editor.Margin().SetLeft(30);
  editor.Caret().SetTabSpaceCount(4);
  SetText(editor, "a\t" + A + "b\r\nxy");
  const int top = editor.TextTop();
  auto x = [](int Col) { return 30 + Col * 8 + 1; };  // inside the left half of a cell
  struct TCase {
    int X;
    int Row;
    bool Ok;
    int WantRow;
    int WantIndex;
  };
  // The cells are "a" at 0, the tab at 1 to 3, the character at 4 and 5, and "b" at 6. Either half
  // of the character gives its first byte, index 2. Unlike PosToRowCol, a point beside the text is
  // refused: the row is still reported when it is right of a row, but both results are -1 when it
  // is left of the text or below the last place.
  const std::vector<TCase> cases = {
      {x(0), 0, true, 0, 0},    {x(1), 0, true, 0, 1},
      {x(3), 0, true, 0, 1},  // in the tab
      {x(5), 0, true, 0, 2},    {x(4), 0, true, 0, 2},
      {x(6), 0, true, 0, 4},    {x(7), 0, false, 0, -1} /* right of the row */,
      {x(1), 1, true, 1, 1},    {x(0), 2, false, 2, -1} /* the empty place: no width */,
      {x(0), 3, false, -1, -1}, {29, 0, false, -1, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + " " + std::to_string(c.Row));
    int row = -9, index = -9;
    EXPECT_EQ(editor.PosToIndex(c.X, top + c.Row * 16 + 3, row, index), c.Ok);
    EXPECT_EQ(row, c.WantRow);
    EXPECT_EQ(index, c.WantIndex);
  }
  int row = 0, index = 0;
  EXPECT_FALSE(editor.PosToIndex(x(0), top - 1, row, index)) << "above the text";
  SetText(editor, "");
  EXPECT_FALSE(editor.PosToIndex(x(0), top, row, index)) << "no rows";
}

TEST(EditorWordMove, NextAndPreviousWords) {
  struct TCase {
    const char* Name;
    std::string Text;
    int Row;
    int Col;
    int Direction;
    bool Changed;
    int WantRow;
    int WantCol;
  };
  // Forward from the end of a line goes to the first word of the next, past its leading blanks,
  // while backward from the start of a row stops at the end of the line above. Reaching the end of
  // the text counts as a move; being there already does not.
  const std::vector<TCase> cases = {
      {"next word", "foo bar baz", 0, 0, +1, true, 0, 4},
      {"from inside a word", "foo bar baz", 0, 5, +1, true, 0, 8},
      {"last word to the end", "foo bar", 0, 4, +1, true, 0, 7},
      {"symbols are passed over", "a, b", 0, 0, +1, true, 0, 3},
      {"end of a line: first word of the next", "ab\r\n   cd", 0, 2, +1, true, 1, 3},
      {"end of the text", "ab", 0, 2, +1, false, 0, 2},
      {"end of the text after a break", "ab\r\n", 0, 2, +1, true, 1, 0},
      {"double-byte runs are words", "ab" + A + A + "cd", 0, 0, +1, true, 0, 2},
      {"previous word", "foo bar baz", 0, 9, -1, true, 0, 8},
      {"previous from a word start", "foo bar baz", 0, 8, -1, true, 0, 4},
      {"to the start of the row", "  foo", 0, 2, -1, true, 0, 0},
      {"start of the text", "foo", 0, 0, -1, false, 0, 0},
      {"start of a row: end of the line above", "ab\r\ncd", 1, 0, -1, true, 0, 2},
      {"row outside", "ab", 3, 0, +1, false, 3, 0},
      {"negative row", "ab", -1, 0, +1, false, -1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditor editor;
    SetText(editor, c.Text);
    int row = c.Row, col = c.Col;
    // Row and column are passed in and changed in place. When the result is false they must come
    // back as they were, even for a row outside the text.
    EXPECT_EQ(editor.WordMove(row, col, c.Direction), c.Changed);
    EXPECT_EQ(row, c.WantRow);
    EXPECT_EQ(col, c.WantCol);
  }
}

TEST(EditorWordMove, WrappedRowsContinueOnTheNextRow) {
  TEditor editor;
  editor.WrapOption().SetWrapByte(20);
  editor.SetWordWrap(true);
  // 18 letters and " bbb" wrap inside "bbb": rows of 18 letters, " b" and "bb".
  SetText(editor, std::string(18, 'a') + " bbb");
  ASSERT_EQ(editor.RowCount(), 2);
  ASSERT_EQ(editor.RowEnd(0), ekWrapped);
  // Column 19 is the "b" after the blank, the last word start on the first row.
  int row = 0, col = 19;
  // No word starts after 19 on the wrapped row: the start of the next row.
  EXPECT_TRUE(editor.WordMove(row, col, +1));
  EXPECT_EQ(row, 1);
  // The move stops at column 0 although that is the middle of "bbb": the start of a continuation
  // row counts as a stop.
  EXPECT_EQ(col, 0);
  // Back from the start of the continuation: the last word start above.
  EXPECT_TRUE(editor.WordMove(row, col, -1));
  EXPECT_EQ(row, 0);
  // Column 19 and not 20: after a wrap the move goes back to a word start, whereas after a real
  // line break it stops at the end of the row above.
  EXPECT_EQ(col, 19);
}

}  // namespace
}  // namespace tarn::test
