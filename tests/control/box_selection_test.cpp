// Box selection: the box column rule over double-byte characters and tabs,
// boxes right of short rows, and the edits over a box.
#include "edit_fixture.h"

namespace tarn::test {
namespace {

class BoxSelection : public EditTest {
 protected:
  void BoxSelect(int R1, int C1, int R2, int C2) {
    Editor->SetSelectionMode(smBox);
    Select(R1, C1, R2, C2);
  }
};

TEST_F(BoxSelection, ACharacterBelongsWhenItsFirstCellDoes) {
  Load("ab\r\n" + kA + "c\r\nxyz");
  BoxSelect(0, 1, 2, 2);
  EXPECT_EQ(Editor->SelText(), "b\r\n\r\ny\r\n");
  EXPECT_EQ(Editor->SelLength(), 8);
  // One that starts inside the box is taken whole.
  BoxSelect(1, 0, 0, 1);
  EXPECT_EQ(Editor->SelText(), "a\r\n" + kA + "\r\n");
}

TEST_F(BoxSelection, TabsBelongByTheirFirstCell) {
  Apply({.TabSpaceCount = 4});
  Load("a\tb\r\nabcde");
  BoxSelect(1, 2, 0, 5);
  // The tab starts at column 1, left of the box: only b.
  EXPECT_EQ(Editor->SelText(), "b\r\ncde\r\n");
}

TEST_F(BoxSelection, RightOfShortRows) {
  Apply({.FreeCaret = true});
  Load("ab\r\nabcdef\r\na");
  BoxSelect(0, 3, 2, 5);
  EXPECT_EQ(Editor->SelLeftCol(), 3);
  EXPECT_EQ(Editor->SelRightCol(), 5);
  EXPECT_EQ(Editor->SelText(), "\r\nde\r\n\r\n");
  Editor->DeleteSelection();
  EXPECT_EQ(Text(), "ab\r\nabcf\r\na");
  // The caret stays on the box's first row, at its column.
  EXPECT_EQ(Editor->Row(), 0);
  EXPECT_EQ(Editor->Col(), 3);
  EXPECT_EQ(UndoAll(), 1);
}

TEST_F(BoxSelection, TypingOverABoxRightOfAShortRowFillsIt) {
  Apply({.FreeCaret = true});
  Load("ab\r\nabcdef");
  BoxSelect(0, 4, 1, 5);
  Editor->InsertTypedText("X");
  EXPECT_EQ(Text(), "ab  X\r\nabcdf");
  EXPECT_EQ(Editor->Row(), 0);
  EXPECT_EQ(Editor->Col(), 5);
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(Text(), "ab\r\nabcdef");
}

TEST_F(BoxSelection, BoxInEveryCornerOrder) {
  Load("abcd\r\nefgh\r\nijkl");
  const int corners[][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {0, 3, 2, 1}, {2, 1, 0, 3}};
  for (const auto& c : corners) {
    BoxSelect(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(Editor->SelText(), "bc\r\nfg\r\njk\r\n");
    EXPECT_EQ(Editor->SelTopRow(), 0);
    EXPECT_EQ(Editor->SelBottomRow(), 2);
    Editor->CancelSelection();
  }
}

}  // namespace
}  // namespace tarn::test
