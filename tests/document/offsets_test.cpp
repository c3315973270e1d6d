// The document's caret rows and its walk over character offsets: a line
// break counts 2, a wrap point 0, the end-of-text row its length + 1.
#include <gtest/gtest.h>

#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

class DocumentOffsets : public ::testing::Test {
 protected:
  DocumentOffsets() {
    // "ab" wrapped onto "cd", a line break, then "\tx" as the end-of-text row.
    SetRowsDirectly(Editor.Doc(), {{"ab", ekWrapped}, {"cd", ekLineBreak}, {"\tx", ekEndOfText}});
  }
  TFakeEditor Editor;
};

TEST_F(DocumentOffsets, PlaceOfOffsetWalksTheRowLengths) {
  const struct {
    int Start, Offset;
    int Row, Index;
  } cases[] = {
      {0, 0, 0, 0},  {0, 1, 0, 1},
      {0, 2, 1, 0},                 // the wrap point counts nothing: the next row's start
      {0, 4, 1, 2},  {0, 5, 1, 2},  // inside the line break: the row's end
      {0, 6, 2, 0},  {0, 8, 2, 2},
      {0, 50, 2, 2},  // past the text: on the end-of-text row, limited
      {1, 2, 1, 2},  {2, 1, 2, 1},
      {-4, 1, 0, 1},  // a start above the text starts at the top
      {0, -3, 0, 0},  // a negative offset stands at the start
      {3, 0, 2, 2},   // from past the last row: the end of the last caret row
  };
  const TEditorScreenStrings& doc = Editor.Doc();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << " " << c.Offset);
    const TOffsetPlace place = doc.PlaceOfOffset(TDisplayRow(c.Start), TCharOffset(c.Offset));
    EXPECT_EQ(place.Row.Value(), c.Row);
    EXPECT_EQ(place.Index.Value(), c.Index);
  }
}

TEST_F(DocumentOffsets, OffsetsOfRowsAndTheTextLength) {
  const TEditorScreenStrings& doc = Editor.Doc();
  EXPECT_EQ(doc.OffsetOfRows(TDisplayRow(0), TDisplayRow(1)).Value(), 2);
  EXPECT_EQ(doc.OffsetOfRows(TDisplayRow(0), TDisplayRow(2)).Value(), 6);
  EXPECT_EQ(doc.OffsetOfRows(TDisplayRow(0), TDisplayRow(3)).Value(), 9) << "end-of-text row + 1";
  EXPECT_EQ(doc.OffsetOfRows(TDisplayRow(1), TDisplayRow(3)).Value(), 7);
  EXPECT_EQ(doc.OffsetOfRows(TDisplayRow(2), TDisplayRow(1)).Value(), 0);
  EXPECT_EQ(doc.TextLength().Value(), 8);
}

TEST_F(DocumentOffsets, CaretRowsStopAtTheLastRowWithoutALineBreak) {
  const TEditorScreenStrings& doc = Editor.Doc();
  EXPECT_EQ(doc.ClampCaretRow(TDisplayRow(-2)), TDisplayRow(0));
  EXPECT_EQ(doc.ClampCaretRow(TDisplayRow(2)), TDisplayRow(2));
  EXPECT_EQ(doc.ClampCaretRow(TDisplayRow(3)), TDisplayRow(2));
  EXPECT_EQ(doc.ClampCaretRow(TDisplayRow(9)), TDisplayRow(2));
  // After a final line break the place after the last row exists.
  SetRowsDirectly(Editor.Doc(), {{"ab", ekLineBreak}});
  EXPECT_EQ(doc.ClampCaretRow(TDisplayRow(1)), TDisplayRow(1));
  EXPECT_EQ(doc.ClampCaretRow(TDisplayRow(5)), TDisplayRow(1));
}

TEST_F(DocumentOffsets, TheFakeEditorPutsTheCaretInItsLayout) {
  // The column of an index counts the tab's cells (tab width 8).
  Editor.CaretFromOffset(0, 8);
  EXPECT_EQ(Editor.Row(), 2);
  EXPECT_EQ(Editor.Col(), 9);
  Editor.CaretFromOffset(2, 1);
  EXPECT_EQ(Editor.Col(), 8);
}

}  // namespace
}  // namespace tarn::test
