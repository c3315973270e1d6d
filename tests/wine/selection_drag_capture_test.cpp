// Dragging the selection with the real mouse under Wine (SendInput): a
// press inside the selection holds the mouse capture while the drag is
// pending and while it runs, so that a release outside the window still
// reaches the editor and cancels; a release inside drops the text there in
// one undo step; a release without a move cancels. The capture is given
// back each time.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/model/screen_strings.h"
#include "wine/editor_form_fixture.h"

namespace tarn::testing {
namespace {

// A short pump: the messages of a step, without waiting long enough for
// anything the editor would do on its own later.
constexpr int kSettle = 20;

class SelectionDragCapture : public EditorOnForm {
 protected:
  SelectionDragCapture()
      : EditorOnForm({.FontHeight = -16,
                      .ScrollBars = ssNone,
                      .Width = 400,
                      .Height = 200,
                      .Text = "abcdef\r\nghijkl\r\nmnopqr\r\n",
                      .ClearUndo = true,
                      .FixedCaret = false}) {
    Pump(kSettle);
    // "bcd" selected.
    Select(*Editor, 0, 1, 0, 4);
  }
  // Just right of a cell's left edge (the caret goes to that edge), on the screen.
  POINT Cell(int Row, int Col) const {
    return Screen(Editor->TextLeft() + Col * Editor->ColWidth() + 2,
                  Editor->TextTop() + Row * Editor->RowHeight() + Editor->RowHeight() / 2);
  }
  // A point on the form, right of the editor's window.
  POINT Outside() const {
    RECT r;
    GetWindowRect(Hwnd(), &r);
    return {r.right + 40, r.top + 20};
  }
  // Presses inside the selection; the drag is pending and holds the capture.
  void PressInside() {
    Mouse(Cell(0, 2), 0);
    Mouse(Cell(0, 2), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil([&] { return Editor->SelDragState() == 1; }));
    Pump(kSettle);
    EXPECT_EQ(Editor->SelDragState(), 1) << "still pending after the press's messages";
    EXPECT_EQ(GetCapture(), Hwnd()) << "pending";
    EXPECT_TRUE(Editor->Selected());
  }
  // Moves past the threshold; the drag runs and keeps the capture.
  void MoveTo(POINT To) {
    Mouse(To, 0);
    ASSERT_TRUE(PumpUntil([&] { return Editor->SelDragState() == 2; }));
    EXPECT_EQ(GetCapture(), Hwnd()) << "dragging";
  }
  void Release(POINT At) {
    Mouse(At, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(PumpUntil([&] { return Editor->SelDragState() == 0; }));
    Pump(kSettle);
    EXPECT_NE(GetCapture(), Hwnd());
  }
  std::string Text() const { return Editor->Rows()->DocumentText(); }
};

TEST_F(SelectionDragCapture, AReleaseOutsideTheWindowCancels) {
  PressInside();
  MoveTo(Cell(1, 3));
  MoveTo(Outside());
  Release(Outside());
  EXPECT_EQ(Text(), "abcdef\r\nghijkl\r\nmnopqr\r\n");
  EXPECT_FALSE(Editor->Selected());
  EXPECT_FALSE(Editor->CanUndo());
}

TEST_F(SelectionDragCapture, AReleaseInsideDropsTheText) {
  PressInside();
  // The move that starts the drag; the caret follows the next ones.
  MoveTo(Cell(1, 3));
  Mouse(Cell(2, 5), 0);
  ASSERT_TRUE(PumpUntil([&] { return Editor->Row() == 2; }));
  EXPECT_EQ(Editor->Col(), 5);
  Release(Cell(2, 5));
  EXPECT_EQ(Text(), "aef\r\nghijkl\r\nmnopqbcdr\r\n");
  EXPECT_FALSE(Editor->Selected());
  Editor->Undo();
  EXPECT_EQ(Text(), "abcdef\r\nghijkl\r\nmnopqr\r\n");
  EXPECT_FALSE(Editor->CanUndo());
}

TEST_F(SelectionDragCapture, AReleaseWithoutAMoveCancelsAtThePress) {
  PressInside();
  Release(Cell(0, 2));
  EXPECT_EQ(Text(), "abcdef\r\nghijkl\r\nmnopqr\r\n");
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Editor->Row(), 0);
  EXPECT_EQ(Editor->Col(), 2);
}

}  // namespace
}  // namespace tarn::testing
