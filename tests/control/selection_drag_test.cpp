// Dragging the selection: a press inside it takes the capture and waits for
// the threshold, the drag shows the move or copy cursor (Ctrl switches),
// the caret follows the pointer, and the release drops (moves or copies),
// or cancels outside the window or onto the selection; Escape cancels.
#include <functional>

#include "edit_fixture.h"

namespace tarn::test {
namespace {

// Drives the selection drag through the editor's own calls with pixel positions, checking its
// state, the mouse capture, the applied cursor and the resulting text. The state reads 0 when
// idle, 1 after a press inside the selection and 2 once the pointer has moved far enough. A drag
// needs a loaded text and a selection first, then press, moves, and a release or Escape, which
// returns the state to 0. The constructor gives each cursor its own number, so a test can tell
// which one was applied.
class SelectionDrag : public EditTest {
 protected:
  SelectionDrag() {
    Editor->Caret().SelMove = true;
    Editor->Caret().SelDragMode = dmAutomatic;
    Editor->Caret().Cursors().DragSelCursor = 101;
    Editor->Caret().Cursors().DragSelCopyCursor = 102;
    Editor->Caret().Cursors().DefaultCursor = 100;
  }
  // The extra pixel puts the point inside the cell instead of on its boundary: with columns 8
  // wide, X(1) is 9 pixels right of TextLeft.
  int X(int Col) const { return Editor->TextLeft() + Col * Editor->ColWidth() + 1; }
  int Y(int Row) const { return Editor->TextTop() + Row * Editor->RowHeight() + 1; }
  bool Captured() { return Headless.CaptureWindow() == &Window(*Editor); }
};

TEST_F(SelectionDrag, PressMoveDropMovesTheText) {
  Load("abc def\r\nxyz");
  Select(0, 0, 0, 3);
  ASSERT_TRUE(Editor->SelDragPress(X(1), Y(0)));
  EXPECT_EQ(Editor->SelDragState(), 1);
  EXPECT_TRUE(Captured());
  EXPECT_TRUE(Editor->Selected());
  // Less than half a column: still pending.
  Editor->SelDragMove(X(1) + 1, Y(0), false);
  EXPECT_EQ(Editor->SelDragState(), 1);
  Editor->SelDragMove(X(1) + Editor->ColWidth(), Y(0), false);
  EXPECT_EQ(Editor->SelDragState(), 2);
  EXPECT_EQ(Headless.AppliedCursor(), 101);
  Editor->SelDragCtrl(true);
  EXPECT_EQ(Headless.AppliedCursor(), 102);
  Editor->SelDragCtrl(false);
  Editor->SelDragMove(X(3), Y(1), false);
  EXPECT_EQ(Editor->Row(), 1);
  EXPECT_EQ(Editor->Col(), 3);
  Editor->SelDragRelease(X(3), Y(1), false);
  EXPECT_EQ(Editor->SelDragState(), 0);
  EXPECT_FALSE(Captured());
  // "abc" leaves row 0 and lands at column 3 of row 1, the end of "xyz"; removal and insertion
  // together count as one undo step.
  EXPECT_EQ(Text(), " def\r\nxyzabc");
  EXPECT_EQ(UndoAll(), 1);
}

TEST_F(SelectionDrag, ReleaseWithCtrlCopies) {
  Load("abc\r\nxyz");
  Select(0, 0, 0, 2);
  ASSERT_TRUE(Editor->SelDragPress(X(0), Y(0)));
  Editor->SelDragMove(X(2), Y(1), true);
  Editor->SelDragMove(X(2), Y(1), true);
  Editor->SelDragRelease(X(2), Y(1), true);
  // "ab" goes in at column 2 of "xyz", giving "xy" + "ab" + "z", while row 0 keeps its text.
  EXPECT_EQ(Text(), "abc\r\nxyabz");
}

TEST_F(SelectionDrag, CancelsLeaveTheTextAlone) {
  struct TCase {
    const char* Name;
    std::function<void()> End;
  } cases[] = {
      {"release outside the window",
       [this] {
         Editor->SelDragMove(X(2), Y(1), false);
         // Only the x is outside; the row is still a valid one.
         Editor->SelDragRelease(-5, Y(1), false);
       }},
      {"release onto the selection",
       [this] {
         // Column 2 lies within the selected columns 0 to 3.
         Editor->SelDragMove(X(2), Y(0), false);
         Editor->SelDragRelease(X(2), Y(0), false);
       }},
      {"escape", [this] { Editor->SelDragEscape(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Loaded and selected afresh for each case, because a cancelled drag also clears the
    // selection.
    Load("abc\r\nxyz");
    Select(0, 0, 0, 3);
    ASSERT_TRUE(Editor->SelDragPress(X(1), Y(0)));
    Editor->SelDragMove(X(1) + Editor->ColWidth(), Y(0), false);
    ASSERT_EQ(Editor->SelDragState(), 2);
    c.End();
    EXPECT_EQ(Editor->SelDragState(), 0);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Editor->Selected());
    EXPECT_EQ(Text(), "abc\r\nxyz");
    EXPECT_EQ(Headless.AppliedCursor(), 100);
  }
}

TEST_F(SelectionDrag, ReleaseWhilePendingCancels) {
  Load("abc");
  Select(0, 0, 0, 3);
  ASSERT_TRUE(Editor->SelDragPress(X(1), Y(0)));
  // Released at the press point, so the threshold is never passed.
  Editor->SelDragRelease(X(1), Y(0), false);
  EXPECT_EQ(Editor->SelDragState(), 0);
  EXPECT_FALSE(Editor->Selected());
  EXPECT_FALSE(Captured());
}

TEST_F(SelectionDrag, NoDragOutsideTheSelectionOrInManualMode) {
  Load("abc def");
  Select(0, 0, 0, 3);
  EXPECT_FALSE(Editor->SelDragPress(X(5), Y(0)));
  Editor->Caret().SelDragMode = dmManual;
  // The same point is inside the selection, so only the manual mode can refuse it.
  EXPECT_FALSE(Editor->SelDragPress(X(1), Y(0)));
  EXPECT_EQ(Editor->SelDragState(), 0);
  EXPECT_TRUE(Editor->Selected());
  // The selection mode cannot change while a drag is in progress.
  Editor->Caret().SelDragMode = dmAutomatic;
  ASSERT_TRUE(Editor->SelDragPress(X(1), Y(0)));
  Editor->SelDragMove(X(4), Y(0), false);
  Editor->SetSelectionMode(smBox);
  EXPECT_EQ(Editor->SelectionMode(), smNormal);
  Editor->SelDragEscape();
}

}  // namespace
}  // namespace tarn::test
