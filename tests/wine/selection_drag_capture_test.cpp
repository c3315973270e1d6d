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

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

class SelectionDragCapture : public Win32Test {
 protected:
  SelectionDragCapture() : Editor(std::make_unique<TEditor>()) {
    Editor->Font().SetName("ＭＳ ゴシック");
    Editor->Font().SetHeight(-16);
    Editor->Font().SetCharset(SHIFTJIS_CHARSET);
    Editor->SetBounds(10, 10, 400, 200);
    Editor->SetParent(&Form);
    Editor->Lines().SetText("abcdef\r\nghijkl\r\nmnopqr\r\n");
    Editor->Rows()->UndoObj().Clear();
    Editor->SetFocus();
    Pump();
    // "bcd" selected.
    Editor->SetRowCol(0, 1);
    Editor->StartSelection();
    Editor->SetRowCol(0, 4);
    Editor->UpdateSelection();
  }
  HWND Hwnd() const { return HwndOf(*Editor); }

  template <typename F>
  bool PumpUntil(F Done) {
    for (int i = 0; i < 200; ++i) {
      Win32.ProcessMessages();
      if (Done()) return true;
      Sleep(5);
    }
    return false;
  }
  void Pump() {
    for (int i = 0; i < 20; ++i) {
      Win32.ProcessMessages();
      Sleep(5);
    }
  }
  // Just right of a cell's left edge (the caret goes to that edge), on the screen.
  POINT Cell(int Row, int Col) const {
    POINT p{Editor->TextLeft() + Col * Editor->ColWidth() + 2,
            Editor->TextTop() + Row * Editor->RowHeight() + Editor->RowHeight() / 2};
    ClientToScreen(Hwnd(), &p);
    return p;
  }
  // A point on the form, right of the editor's window.
  POINT Outside() const {
    RECT r;
    GetWindowRect(Hwnd(), &r);
    return {r.right + 40, r.top + 20};
  }
  static void Mouse(POINT Screen, DWORD Flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dx = static_cast<LONG>((Screen.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                                GetSystemMetrics(SM_CXSCREEN));
    i.mi.dy = static_cast<LONG>((Screen.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                                GetSystemMetrics(SM_CYSCREEN));
    i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | Flags;
    ASSERT_EQ(SendInput(1, &i, sizeof(i)), 1u);
  }
  // Presses inside the selection; the drag is pending and holds the capture.
  void PressInside() {
    Mouse(Cell(0, 2), 0);
    Mouse(Cell(0, 2), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil([&] { return Editor->SelDragState() == 1; }));
    Pump();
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
    Pump();
    EXPECT_NE(GetCapture(), Hwnd());
  }
  std::string Text() const { return Editor->Rows()->DocumentText(); }

  std::unique_ptr<TEditor> Editor;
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
