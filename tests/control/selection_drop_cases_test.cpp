// More places to drop a dragged selection: on the first row left of a
// selection over several rows, on its last row right of it, right of the
// last row's end, a double-byte character moved after a tab, the place
// after the final line break; copies over several lines and onto the
// selection; and no move while read-only. Each change is one undo step.
#include "selection_drop_fixture.h"

namespace tarn::test {
namespace {

class SelectionDropCases : public SelectionDropTest {
 protected:
  SelectionDropCases() {
    Apply({.FreeCaret = true, .TabSpaceCount = 4});
    Editor->Caret().SelMove = true;
  }
};

TEST_F(SelectionDropCases, MovesAndCopies) {
  const TDropCase moves[] = {
      // "def\r\ngh" goes after "a"; "bc" and "ij" close up behind it.
      {"left on the first row of several", "abcdef\r\nghij", 0, 3, 1, 2, 0, 1, "adef\r\nghbcij", 1,
       2},
      // "bc\r\nde" goes before "h"; "fg" closes up to "a".
      {"right on the last row of several", "abc\r\ndefgh", 0, 1, 1, 2, 1, 4, "afgbc\r\ndeh", 1, 2},
      // Column 5 of "ef" is three blanks past its end.
      {"right of the last row's end", "abcd\r\nef", 1, 0, 1, 1, 1, 5, "abcd\r\nf   e", 1, 5},
      {"a double-byte character after a tab", kA + "b\r\n\tc", 0, 0, 0, 2, 1, 4,
       "b\r\n\t" + kA + "c", 1, 6},
      {"the place after the final line break", "ab\r\ncd\r\n", 0, 0, 0, 1, 2, 0, "b\r\ncd\r\na", 2,
       1},
  };
  ExpectDrops(moves, TDrop::Move);
  const TDropCase copies[] = {
      {"several lines into an earlier row", "ab\r\ncd\r\nef", 1, 0, 2, 1, 0, 1,
       "acd\r\neb\r\ncd\r\nef", 1, 1},
      {"after a tab", "xy\r\n\tc", 0, 0, 0, 2, 1, 4, "xy\r\n\txyc", 1, 6},
  };
  ExpectDrops(copies, TDrop::Copy);
}

TEST_F(SelectionDropCases, ACopyOntoTheSelectionOnlyCancels) {
  Load("abcdef\r\nghi");
  Select(0, 2, 1, 1);
  Editor->CopySelectionTo(0, 5);
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Text(), "abcdef\r\nghi");
  EXPECT_FALSE(Editor->CanUndo());
}

TEST_F(SelectionDropCases, NothingMovesWhileReadOnly) {
  Load("abcdef");
  Select(0, 0, 0, 2);
  Editor->SetReadOnly(true);
  EXPECT_FALSE(Editor->CanMoveSelection());
  Editor->MoveSelectionTo(0, 5);
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_FALSE(Editor->Selected());
  Select(0, 0, 0, 2);
  Editor->CopySelectionTo(0, 5);
  EXPECT_EQ(Text(), "abcdef");
  EXPECT_FALSE(Editor->CanUndo());
}

}  // namespace
}  // namespace tarn::test
