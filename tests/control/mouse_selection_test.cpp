// Selecting with the mouse: a press anchors, a move past half a column
// selects, Shift+press extends from the caret, pressing the left margin
// selects whole rows, a press inside a selection starts dragging it; and a
// lost capture (cancel mode, the focus leaving, another window taking the
// mouse) ends a drag or row selection as Escape does.
#include "editor_fixture.h"

namespace tarn::test {
namespace {

class MouseSelection : public EditorTest {
 protected:
  MouseSelection() : Editor(TEditor::Create<TTestEditor>()) {
    PlaceFocused(*Editor, 400, 330);
    Editor->Caret().FreeCaret = false;
    SetText(*Editor, "abcdef\r\nghijkl\r\nmnopqr\r\nstuvwx");
  }
  void Send(uint32_t Msg, int X, int Y, WPARAM Flags = 0) {
    Window(*Editor).Send(Msg, Flags, MakeLParam(X, Y));
  }
  int XOf(int Col, int DX = 0) const { return Editor->TextLeft() + Col * Editor->ColWidth() + DX; }
  int YOf(int Row) const { return Editor->TextTop() + Row * Editor->RowHeight() + 3; }
  void Down(int X, int Y, WPARAM Flags = 0) { Send(WM_LBUTTONDOWN, X, Y, MK_LBUTTON | Flags); }
  void Move(int X, int Y, WPARAM Flags = MK_LBUTTON) { Send(WM_MOUSEMOVE, X, Y, Flags); }
  void Up(int X, int Y, WPARAM Flags = 0) { Send(WM_LBUTTONUP, X, Y, Flags); }
  // Selects columns From ... To of row 0 by press, move and release.
  void SelectRow0(int From, int To) {
    Down(XOf(From), YOf(0));
    Move(XOf(To), YOf(0));
    Up(XOf(To), YOf(0));
  }
  std::string Text() const {
    std::string text;
    for (int i = 0; i < Editor->RowCount(); ++i) text += Editor->RowString(i) + "|";
    return text;
  }

  std::unique_ptr<TTestEditor> Editor;
};

TEST_F(MouseSelection, PressMoveReleaseSelects) {
  struct TCase {
    const char* Name;
    int X1, Y1, X2, Y2;
    std::string Selected;  // empty: nothing selected
  };
  ASSERT_EQ(Editor->ColWidth(), 8);
  const std::vector<TCase> cases = {
      {"across a row", XOf(1), YOf(0), XOf(4), YOf(0), "bcd"},
      {"backwards", XOf(4), YOf(0), XOf(1), YOf(0), "bcd"},
      {"down a row", XOf(2), YOf(0), XOf(1), YOf(1), "cdef\r\ng"},
      // Under the threshold (half a column, 4 pixels) nothing is selected.
      {"a tiny movement", XOf(2), YOf(0), XOf(2, 3), YOf(0), ""},
      {"a click", XOf(2), YOf(0), XOf(2), YOf(0), ""},
      // Above the text: the row above the one under the pointer.
      {"above the text", XOf(2), YOf(2), XOf(2), Editor->TextTop() - 1, "cdef\r\nghijkl\r\nmn"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor->CancelSelection();
    Down(c.X1, c.Y1);
    Move(c.X2, c.Y2);
    Up(c.X2, c.Y2);
    EXPECT_EQ(Editor->Selected(), !c.Selected.empty());
    if (!c.Selected.empty()) {
      EXPECT_EQ(Editor->SelText(), c.Selected);
    }
    EXPECT_FALSE(Editor->MouseCapture());
  }
}

TEST_F(MouseSelection, ShiftPressExtendsFromTheCaret) {
  Editor->SetRowCol(0, 2);
  Down(XOf(5), YOf(0), MK_SHIFT);
  Up(XOf(5), YOf(0), MK_SHIFT);
  EXPECT_EQ(Editor->SelText(), "cde");
  Down(XOf(1), YOf(1), MK_SHIFT);
  Up(XOf(1), YOf(1), MK_SHIFT);
  EXPECT_EQ(Editor->SelText(), "cdef\r\ng") << "the anchor stays";
  // A plain press ends it.
  Down(XOf(3), YOf(2));
  Up(XOf(3), YOf(2));
  EXPECT_FALSE(Editor->Selected());
}

TEST_F(MouseSelection, RowSelectionFromTheLeftMargin) {
  ASSERT_GT(Editor->TextLeft(), 2);
  Editor->Caret().RowSelect = true;
  Down(1, YOf(1));
  EXPECT_TRUE(Editor->RowSelecting());
  Move(1, YOf(2));
  Up(1, YOf(2));
  EXPECT_FALSE(Editor->RowSelecting());
  EXPECT_EQ(Editor->SelText(), "ghijkl\r\nmnopqr\r\n");
  // Without RowSelect the margin places the caret at the row's start.
  Editor->Caret().RowSelect = false;
  Down(1, YOf(3));
  EXPECT_FALSE(Editor->RowSelecting());
  Up(1, YOf(3));
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Editor->Row(), 3);
  EXPECT_EQ(Editor->Col(), 0);
}

TEST_F(MouseSelection, DragMovesOrCopiesTheSelection) {
  Editor->Caret().SelMove = true;
  Editor->Caret().SelDragMode = dmAutomatic;
  struct TCase {
    const char* Name;
    WPARAM Flags;
    std::string Text;
  };
  const std::vector<TCase> cases = {
      {"move", 0, "adebcf|ghijkl|mnopqr|stuvwx|"},
      {"copy with Ctrl", MK_CONTROL, "abcdebcf|ghijkl|mnopqr|stuvwx|"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(*Editor, "abcdef\r\nghijkl\r\nmnopqr\r\nstuvwx");
    SelectRow0(1, 3);  // "bc"
    ASSERT_EQ(Editor->SelText(), "bc");
    Down(XOf(2), YOf(0));
    EXPECT_EQ(Editor->SelDragState(), 1) << "pending";
    Move(XOf(5), YOf(0), MK_LBUTTON | c.Flags);
    EXPECT_EQ(Editor->SelDragState(), 2);
    Move(XOf(5), YOf(0), MK_LBUTTON | c.Flags);
    Up(XOf(5), YOf(0), c.Flags);
    EXPECT_EQ(Editor->SelDragState(), 0);
    EXPECT_EQ(Text(), c.Text);
    EXPECT_FALSE(Editor->MouseCapture());
  }
}

TEST_F(MouseSelection, PressInsideWithoutMovingCancelsAndPlacesTheCaret) {
  Editor->Caret().SelMove = true;
  Editor->Caret().SelDragMode = dmAutomatic;
  SelectRow0(1, 4);
  Down(XOf(2), YOf(0));
  Up(XOf(2), YOf(0));
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Editor->Col(), 2);
  EXPECT_EQ(Text(), "abcdef|ghijkl|mnopqr|stuvwx|");
}

TEST_F(MouseSelection, EscapeAndALostCaptureEndADrag) {
  Editor->Caret().SelMove = true;
  Editor->Caret().SelDragMode = dmAutomatic;
  struct TCase {
    const char* Name;
    uint32_t Msg;
    bool Started;  // dragging, else pending
  };
  const std::vector<TCase> cases = {
      {"escape", WM_KEYDOWN, true},
      {"cancel mode while dragging", WM_CANCELMODE, true},
      {"cancel mode while pending", WM_CANCELMODE, false},
      {"the focus leaving", WM_KILLFOCUS, true},
      {"another window taking the mouse", WM_CAPTURECHANGED, true},
      {"another window taking the mouse while pending", WM_CAPTURECHANGED, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(*Editor, "abcdef\r\nghijkl\r\nmnopqr\r\nstuvwx");
    Editor->SetFocus();
    SelectRow0(1, 3);
    Down(XOf(2), YOf(0));
    if (c.Started) Move(XOf(5), YOf(1));
    ASSERT_EQ(Editor->SelDragState(), c.Started ? 2 : 1);
    if (c.Msg == WM_KEYDOWN)
      Window(*Editor).Send(WM_KEYDOWN, VK_ESCAPE, 1);
    else if (c.Msg == WM_KILLFOCUS)
      Form.SetFocus();
    else
      Window(*Editor).Send(c.Msg, 0, 0);
    EXPECT_EQ(Editor->SelDragState(), 0);
    EXPECT_FALSE(Editor->Selected());
    // Keys count again, and a later click drops nothing.
    Editor->SetFocus();
    std::vector<std::string> rows = {"abcdef", "ghijkl", "mnopqr", "stuvwx"};
    rows[static_cast<size_t>(Editor->Row())].insert(static_cast<size_t>(Editor->Col()), "z");
    Window(*Editor).Send(WM_CHAR, 'z', 1);
    Down(XOf(0), YOf(3));
    Up(XOf(0), YOf(3));
    EXPECT_EQ(Text(), rows[0] + "|" + rows[1] + "|" + rows[2] + "|" + rows[3] + "|");
  }
}

TEST_F(MouseSelection, ALostCaptureEndsARowSelection) {
  Editor->Caret().RowSelect = true;
  for (uint32_t msg : {WM_CANCELMODE, WM_CAPTURECHANGED}) {
    SCOPED_TRACE(msg);
    Down(1, YOf(1));
    ASSERT_TRUE(Editor->RowSelecting());
    Window(*Editor).Send(msg, 0, 0);
    EXPECT_FALSE(Editor->RowSelecting());
    // Moving on selects nothing more.
    Move(1, YOf(3), 0);
    EXPECT_EQ(Editor->SelText(), "ghijkl\r\n");
  }
}

TEST_F(MouseSelection, TheOwnReleaseIsNoLostCapture) {
  Editor->Caret().SelMove = true;
  Editor->Caret().SelDragMode = dmAutomatic;
  SelectRow0(1, 3);
  Down(XOf(2), YOf(0));
  Move(XOf(5), YOf(0));  // the drag starts
  Move(XOf(5), YOf(0));  // the caret at the drop point
  Up(XOf(5), YOf(0));
  EXPECT_EQ(Text(), "adebcf|ghijkl|mnopqr|stuvwx|") << "dropped, not cancelled";
}

}  // namespace
}  // namespace tarn::test
