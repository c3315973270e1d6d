// The selection across the operations that end or reshape it: Undo and
// Redo end it first, setting SelLength in box mode selects a stream from
// the box's top left corner, the mode stays while a drag runs, switching to
// box mode shows the text cursor, SelLength ≤ 0 leaves the caret at the
// start, and SelStart set ends a selection.
#include "edit_fixture.h"

namespace tarn::test {
namespace {

using SelectionTransitions = EditTest;

TEST_F(SelectionTransitions, UndoAndRedoEndTheSelectionFirst) {
  Load("abc\r\ndef", 0, 3);
  Editor->InsertTypedText("x");
  for (bool redo : {false, true}) {
    SCOPED_TRACE(redo ? "redo" : "undo");
    const int underline = Editor->UnderlineHideCount();
    Select(1, 0, 1, 2);
    ASSERT_TRUE(Editor->Selected());
    if (redo)
      Editor->Redo();
    else
      Editor->Undo();
    EXPECT_FALSE(Editor->Selected());
    EXPECT_EQ(Editor->UnderlineHideCount(), underline);
    EXPECT_EQ(Text(), redo ? "abcx\r\ndef" : "abc\r\ndef");
  }
}

TEST_F(SelectionTransitions, SelLengthInBoxModeSelectsAStreamFromTheTopLeft) {
  Load("abcd\r\nefgh\r\nijkl");
  Editor->SetSelectionMode(smBox);
  Select(2, 3, 0, 1);
  Editor->SetSelLength(6);
  EXPECT_EQ(Editor->SelectionMode(), smNormal);
  EXPECT_EQ(Editor->SelText(), "bcd\r\ne");
  EXPECT_EQ(Editor->SelStart(), 1);
  // Zero: the caret at the selection's start, nothing selected.
  Editor->SetSelLength(0);
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Editor->Row(), 0);
  EXPECT_EQ(Editor->Col(), 1);
  // SelStart set ends a selection and puts only the caret.
  Select(0, 0, 1, 2);
  Editor->SetSelStart(7);
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Editor->Row(), 1);
  EXPECT_EQ(Editor->Col(), 1);
}

TEST_F(SelectionTransitions, TheModeStaysWhileADragRuns) {
  Load("abcdef\r\nghijkl");
  Editor->Caret().SelMove = true;
  Select(0, 1, 0, 4);
  const int x = Editor->TextLeft() + 2 * Editor->ColWidth() + 1;
  const int y = Editor->TextTop() + 2;
  ASSERT_TRUE(Editor->SelDragPress(x, y));
  Editor->SelDragMove(x + 3 * Editor->ColWidth(), y, false);
  ASSERT_EQ(Editor->SelDragState(), 2);
  int fired = 0;
  Editor->OnSelectionModeChange = [&fired](TObject*) { ++fired; };
  Editor->SetSelectionMode(smBox);
  EXPECT_EQ(Editor->SelectionMode(), smNormal);
  EXPECT_EQ(fired, 0);
  Editor->SelDragEscape();
  EXPECT_EQ(Editor->SelDragState(), 0);
  // Once the drag is over, the switch goes through and shows the text cursor.
  Select(0, 1, 1, 3);
  Editor->SetCursor(crDefault);
  Editor->SetSelectionMode(smBox);
  EXPECT_EQ(Editor->SelectionMode(), smBox);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Editor->Cursor(), Editor->Caret().Cursors().DefaultCursor);
  EXPECT_EQ(Editor->SelText(), "bc\r\nhi\r\n");
}

}  // namespace
}  // namespace tarn::test
