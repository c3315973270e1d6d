// Dropping the selection elsewhere: the four places a move can go (before
// or after it, on its first or last row), right of a short row, onto the
// selection itself, and a copy; each move is one undo step.
#include "selection_drop_fixture.h"

namespace tarn::test {
namespace {

class SelectionMove : public SelectionDropTest {
 protected:
  SelectionMove() { Editor->Caret().SelMove = true; }
};

TEST_F(SelectionMove, EveryDropPlace) {
  Apply({.FreeCaret = true});
  Editor->Caret().SelMove = true;
  const TDropCase cases[] = {
      {"to a later row", "ab cd\r\nef", 0, 0, 0, 2, 1, 2, " cd\r\nefab", 1, 4},
      {"to an earlier row", "xy\r\nab cd", 1, 3, 1, 5, 0, 1, "xcdy\r\nab ", 0, 3},
      {"left on its first row", "abcdef", 0, 3, 0, 5, 0, 1, "adebcf", 0, 3},
      {"right on its last row", "abcdef", 0, 1, 0, 3, 0, 5, "adebcf", 0, 5},
      {"right of a short row", "ab\r\ncdef", 1, 0, 1, 2, 0, 4, "ab  cd\r\nef", 0, 6},
      {"several rows down", "11\r\n22\r\n33\r\n44", 0, 1, 1, 1, 3, 1, "12\r\n33\r\n41\r\n24", 3, 1},
      {"several rows up", "11\r\n22\r\n33\r\n44", 2, 1, 3, 1, 0, 1, "13\r\n41\r\n22\r\n34", 1, 1},
  };
  ExpectDrops(cases, TDrop::Move);
}

TEST_F(SelectionMove, ADropOntoItselfOnlyCancels) {
  Load("abcdef\r\nghi");
  Select(0, 2, 1, 1);
  Editor->MoveSelectionTo(0, 4);
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Text(), "abcdef\r\nghi");
  EXPECT_FALSE(Editor->CanUndo());
}

TEST_F(SelectionMove, NotOfferedWithoutSelMoveOrInBoxMode) {
  Load("abcdef");
  Editor->Caret().SelMove = false;
  Select(0, 0, 0, 2);
  EXPECT_FALSE(Editor->CanMoveSelection());
  Editor->MoveSelectionTo(0, 5);
  EXPECT_EQ(Text(), "abcdef");
  Editor->Caret().SelMove = true;
  Editor->SetSelectionMode(smBox);
  Select(0, 0, 0, 2);
  EXPECT_FALSE(Editor->CanMoveSelection());
  Editor->CopySelectionTo(0, 5);
  EXPECT_EQ(Text(), "abcdef");
}

TEST_F(SelectionMove, CopyInsertsAtTheDrop) {
  Load("abc\r\nxy");
  Select(0, 0, 0, 2);
  Editor->CopySelectionTo(1, 1);
  EXPECT_EQ(Text(), "abc\r\nxaby");
  EXPECT_EQ(Editor->Row(), 1);
  EXPECT_EQ(Editor->Col(), 3);
  EXPECT_EQ(UndoAll(), 1);
}

}  // namespace
}  // namespace tarn::test
