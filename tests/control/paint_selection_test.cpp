// Painting a selection: the stream selection's rows and segments, the box
// over short rows, double-byte characters and tabs, the selected line-break
// mark, and the caret-row underline beside a selection.
#include <string>

#include "editor/model/screen_strings.h"
#include "paint_fixture.h"

namespace tarn::test {
namespace {

class PaintSelectionTest : public PaintTest {
 protected:
  // "s" for a cell in the selection's background, "." in the window's, "?" else.
  std::string CellsOfRow(int Row, int Cols) {
    std::string cells;
    for (int c = 0; c < Cols; ++c) {
      // Beside the line-break arrow, which stands in a cell's middle.
      const TColorRef p = Surface().PixelAt(ColX(c) + 1, RowTop(Row) + 4);
      cells += p == ColorToRGB(kSelectBack) ? 's' : p == ColorToRGB(kWindowColor) ? '.' : '?';
    }
    return cells;
  }
};

TEST_F(PaintSelectionTest, AStreamSelectionCoversItsRowsFromColumnToColumn) {
  SetText(*Editor,
          "0123456789\r\n0123456789\r\n0123456789\r\n0123456789\r\n0123456789\r\n"
          "0123456789\r\n");
  Editor->Marks().RetMark().SetVisible(true);
  Editor->ShowSelection(smNormal, 2, 3, 4, 1);
  PaintAll();
  EXPECT_EQ(CellsOfRow(1, 12), "............");
  EXPECT_EQ(CellsOfRow(2, 12), "...sssssssss");
  EXPECT_EQ(CellsOfRow(3, 12), "ssssssssssss");
  EXPECT_EQ(CellsOfRow(4, 12), "s...........");
  EXPECT_EQ(CellsOfRow(5, 12), "............");
  // Selected text is drawn in the selection's text colour.
  int selected = 0;
  for (const TTextOutCall& c : Surface().TextCalls())
    if (c.BkColor == ColorToRGB(kSelectBack)) {
      ++selected;
      EXPECT_EQ(c.TextColor, ColorToRGB(kSelectText));
    }
  EXPECT_EQ(selected, 3);
  // The breaks inside the selection are selected, the last row's is not.
  const int x = ColX(10);
  EXPECT_EQ(Editor->MarkLog, (std::vector<std::string>{
                                 "ret " + std::to_string(x) + " " + std::to_string(RowTop(0)),
                                 "ret " + std::to_string(x) + " " + std::to_string(RowTop(1)),
                                 "selret " + std::to_string(x) + " " + std::to_string(RowTop(2)),
                                 "selret " + std::to_string(x) + " " + std::to_string(RowTop(3)),
                                 "ret " + std::to_string(x) + " " + std::to_string(RowTop(4)),
                                 "ret " + std::to_string(x) + " " + std::to_string(RowTop(5)),
                             }));
  // The selection's rows reach over the underline's line, in its background.
  Editor->Marks().Underline().SetVisible(true);
  Editor->ShowSelection(smNormal, 2, 3, 4, 1);
  PaintAll();
  EXPECT_EQ(Surface().PixelAt(ColX(5), RowTop(3) + 16), ColorToRGB(kSelectBack));
  EXPECT_EQ(Surface().PixelAt(ColX(5), RowTop(1) + 16), ColorToRGB(kWindowColor));
}

TEST_F(PaintSelectionTest, ABoxHighlightsOnlyTheCharactersThatBeginInIt) {
  struct Case {
    const char* Name;
    std::string Row;
    int Left, Right;
    std::string Cells;
  };
  const Case cases[] = {
      {"a short row", "abcd", 2, 6, "..ss......"},
      {"a long row", "abcdefghij", 2, 6, "..ssss...."},
      // A double-byte character at columns 1-2: the edge at 2 moves to 3.
      {"edge in a double-byte character",
       "a\x82\xa0"
       "bcdef",
       2, 5, "...ss....."},
      // ... and one that begins inside the box is taken whole.
      {"double-byte character at the right edge",
       "abcd\x82\xa0"
       "ef",
       2, 5, "..ssss...."},
      // A tab over columns 0-7: it begins left of the box.
      {"tab across the left edge", "\tabc", 2, 10, "........ss"},
      {"tab across the right edge", "ab\tcd", 1, 4, ".sssssss.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(*Editor, "xxxxxxxxxx\r\n" + c.Row + "\r\nxxxxxxxxxx");
    Editor->ShowSelection(smBox, 0, c.Left, 2, c.Right);
    PaintAll();
    EXPECT_EQ(CellsOfRow(1, 10), c.Cells);
    // The rows around it are boxed from column to column.
    std::string full(10, '.');
    for (int i = c.Left; i < c.Right && i < 10; ++i) full[static_cast<size_t>(i)] = 's';
    EXPECT_EQ(CellsOfRow(0, 10), full);
  }
}

TEST_F(PaintSelectionTest, TheUnderlineFollowsTheCaretRow) {
  Editor->Marks().Underline().SetVisible(true);
  Editor->Marks().Underline().SetColor(kRed);
  SetText(*Editor, "abc\r\ndef\r\nghi");
  PaintAll();
  const int x = ColX(1);
  EXPECT_EQ(Surface().PixelAt(x, RowTop(0) + 16), kRed);
  Editor->SetRow(2);
  EXPECT_EQ(Surface().PixelAt(x, RowTop(0) + 16), ColorToRGB(kWindowColor));
  EXPECT_EQ(Surface().PixelAt(x, RowTop(2) + 16), kRed);
  // A repaint draws it where the caret is.
  PaintAll();
  EXPECT_EQ(Surface().PixelAt(x, RowTop(2) + 16), kRed);
  EXPECT_EQ(Surface().PixelAt(x, RowTop(0) + 16), ColorToRGB(kWindowColor));
  // During a selection caret moves leave it alone.
  Editor->ShowSelection(smNormal, 0, 0, 2, 1);
  const int draws = Editor->DrawUnderlineCalls;
  Editor->SetRow(1);
  EXPECT_EQ(Editor->DrawUnderlineCalls, draws);
}

}  // namespace
}  // namespace tarn::test
