// Box paste and replacement over a box in more places: over a box
// selection with more lines than the box has rows, at the place after the
// final line break, into a wrapped row (the rows join as the line they
// are, and the caret follows the text through the re-wrap), and stream
// text replacing a box.
#include "edit_fixture.h"

namespace tarn::test {
namespace {

class BoxPasteCases : public EditTest {
 protected:
  void BoxSelect(int R1, int C1, int R2, int C2) {
    Editor->SetSelectionMode(smBox);
    Select(R1, C1, R2, C2);
  }
  void ExpectCaret(int Row, int Col) {
    EXPECT_EQ(Editor->Row(), Row);
    EXPECT_EQ(Editor->Col(), Col);
  }
};

TEST_F(BoxPasteCases, OverABoxWithMoreLinesThanItsRows) {
  Load("abc\r\ndef\r\nghi\r\njkl");
  BoxSelect(0, 1, 1, 2);
  Editor->InsertBox("1\r\n2\r\n3");
  // The box's two rows take the first lines where their characters were;
  // the third goes into the next row at the box's column.
  EXPECT_EQ(Text(), "a1c\r\nd2f\r\ng3hi\r\njkl");
  ExpectCaret(2, 2);
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(Text(), "abc\r\ndef\r\nghi\r\njkl");
}

TEST_F(BoxPasteCases, AtThePlaceAfterTheFinalLineBreak) {
  Load("ab\r\n", 1, 0);
  Editor->InsertBox("1\r\n2");
  // New rows after the text; the last one gets no line break.
  EXPECT_EQ(Text(), "ab\r\n1\r\n2");
  ExpectCaret(2, 1);
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(Text(), "ab\r\n");
}

TEST_F(BoxPasteCases, IntoAWrappedRow) {
  Apply({.WrapByte = 20});
  Load("abcdefghijklmnopqrstuvwxyz", 0, 2);
  ASSERT_EQ(Editor->RowEnd(0), ekWrapped);
  Editor->InsertBox("1\r\n2");
  // Both display rows of the one line take a line; it stays one line.
  EXPECT_EQ(Text(), "ab1cdefghijklmnopqrstuv2wxyz");
  // After the 2, which the re-wrap moved to column 4 of row 1.
  ASSERT_EQ(Editor->RowString(1), "tuv2wxyz");
  ExpectCaret(1, 4);
  EXPECT_EQ(UndoAll(), 1);
}

TEST_F(BoxPasteCases, StreamTextReplacingABox) {
  Load("abc\r\ndef\r\nghi");
  BoxSelect(0, 1, 1, 2);
  Editor->ReplaceSelection("1\r\n2");
  // The box's characters go; the text goes in where the first row's were.
  EXPECT_EQ(Text(), "a1\r\n2c\r\ndf\r\nghi");
  ExpectCaret(1, 1);
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(Text(), "abc\r\ndef\r\nghi");
}

}  // namespace
}  // namespace tarn::test
