// The left button placing the caret: rounding to the nearest cell boundary,
// the start of a double-byte character or a tab, signed coordinates, the
// caret following the pointer while the button is held (one row above the
// text when the pointer is above it, scrolling a row per move), the cursor
// kinds, every button press taking the focus, and the messages dropped
// while the mouse is busy.
#include "editor_fixture.h"
#include "platform/window/menu_item.h"
#include "platform/window/popup_menu.h"

namespace tarn::test {
namespace {

const std::string A = "\x82\xA0";  // あ

// As no break follows the last row, Numbered(10) ends with "r9" on row 9.
std::string Numbered(int Rows) {
  std::string text;
  for (int i = 0; i < Rows; ++i) {
    if (i > 0) text += "\r\n";
    text += "r" + std::to_string(i);
  }
  return text;
}

class EditorMouse : public EditorTest {
 protected:
  EditorMouse() : Editor(TEditor::Create<TTestEditor>()) {
    PlaceFocused(*Editor, 400, 330);
    // With a free caret a press to the right of a row could stay out there. With it off, the caret
    // falls back to the row's end, which the case past the end relies on.
    Editor->Caret().FreeCaret = false;
  }
  LRESULT Send(uint32_t Msg, int X, int Y, WPARAM Flags = 0) {
    // Mouse messages carry the held buttons and Shift in wParam, and X and Y as two 16-bit halves
    // of lParam. A negative coordinate survives only if the receiver reads its half as signed.
    return Window(*Editor).Send(Msg, Flags, MakeLParam(X, Y));
  }
  // The client point of a column and row boundary of the view, plus DX.
  int XOf(int Col, int DX = 0) const { return Editor->TextLeft() + Col * Editor->ColWidth() + DX; }
  // The 3 pixels put the point inside the row and not on the border with the row above.
  int YOf(int Row) const { return Editor->TextTop() + Row * Editor->RowHeight() + 3; }
  TPoint Place() const { return {Editor->Col(), Editor->Row()}; }

  std::unique_ptr<TTestEditor> Editor;
};

TEST_F(EditorMouse, APressPlacesTheCaretAtTheNearestBoundary) {
  // Row 1: "x", あ (columns 1-2), "z", a tab (columns 4-7), "yy".
  SetText(*Editor, "abcdef\r\nx" + A + "z\tyy\r\nend");
  // The pixel offsets in the table count on cells 8 pixels wide.
  ASSERT_EQ(Editor->ColWidth(), 8);
  struct TCase {
    const char* Name;
    int X;
    int Y;
    TPoint To;
  };
  // Four pixels into a cell still round left and five round right: XOf(2, 4) gives column 2 and
  // XOf(2, 5) gives 3. Characters wider than a cell are handled after that. On row 1 XOf(2, 4)
  // rounds to column 2, the middle of the double-byte character, and goes back to 1, while XOf(2,
  // 5) rounds to 3 and stays there. Column 6 lies inside the tab and goes back to 4.
  const std::vector<TCase> cases = {
      {"left half of a cell: before it", XOf(2, 4), YOf(0), {2, 0}},
      {"right half of a cell: after it", XOf(2, 5), YOf(0), {3, 0}},
      {"inside a double-byte character: its start", XOf(2, 1), YOf(1), {1, 1}},
      {"past the double-byte character's middle: still its start", XOf(2, 4), YOf(1), {1, 1}},
      {"after the double-byte character", XOf(2, 5), YOf(1), {3, 1}},
      {"inside the tab: its start", XOf(6), YOf(1), {4, 1}},
      {"past the end of a row", XOf(30), YOf(0), {6, 0}},
      {"below the text: the last row", XOf(1), YOf(15), {1, 2}},
      {"left of the text: the row's first column", 2, YOf(2), {0, 2}},
      {"above the text: the top row", XOf(1), -40, {1, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // No case expects {0, 0}, so a press that failed to move the caret is noticed.
    Editor->SetRowCol(0, 0);
    Send(WM_LBUTTONDOWN, c.X, c.Y, MK_LBUTTON);
    EXPECT_EQ(Place(), c.To);
    // The press point is kept in raw pixels and is not rounded to the cell the caret went to.
    EXPECT_EQ(Editor->MouseDownX(), c.X);
    EXPECT_EQ(Editor->MouseDownY(), c.Y) << "signed";
    Send(WM_LBUTTONUP, c.X, c.Y);
    EXPECT_EQ(Place(), c.To) << "the release leaves it";
    EXPECT_FALSE(Editor->LeftButtonHeld());
  }
}

TEST_F(EditorMouse, AShiftPressMovesTheCaretButNotThePressPoint) {
  SetText(*Editor, "abcdef\r\nabcdef");
  Send(WM_LBUTTONDOWN, XOf(1), YOf(0), MK_LBUTTON);
  Send(WM_LBUTTONUP, XOf(1), YOf(0));
  // Shift arrives in the message's own flags here, not through the key state. The press is in
  // another column than the first one, so the check below can tell which of the two was kept.
  Send(WM_LBUTTONDOWN, XOf(4), YOf(1), MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(Place(), (TPoint{4, 1}));
  EXPECT_EQ(Editor->MouseDownX(), XOf(1));
  Send(WM_LBUTTONUP, XOf(4), YOf(1));
}

TEST_F(EditorMouse, TheCaretFollowsThePointerWhileTheButtonIsHeld) {
  SetText(*Editor, Numbered(100));
  ASSERT_EQ(Editor->VisibleRows(), 20);
  Editor->SetTopRow(10);
  Send(WM_LBUTTONDOWN, XOf(1), YOf(2), MK_LBUTTON);
  // View row 2 under top row 10 is row 12 of the text.
  EXPECT_EQ(Place(), (TPoint{1, 12}));
  Send(WM_MOUSEMOVE, XOf(2), YOf(5), MK_LBUTTON);
  EXPECT_EQ(Place(), (TPoint{2, 15}));
  // Above the text area: the row above the top one, a row per message.
  for (int top : {9, 8, 7}) {
    // The same point is sent three times. Each message scrolls one row although the pointer has
    // not moved.
    Send(WM_MOUSEMOVE, XOf(1), -5, MK_LBUTTON);
    EXPECT_EQ(Editor->TopRow(), top);
    EXPECT_EQ(Editor->Row(), top);
  }
  // Below the window: the view follows the caret down.
  Send(WM_MOUSEMOVE, XOf(1), YOf(21), MK_LBUTTON);
  // The loop left the top row at 7, so view row 21 is 7 + 21 = 28. That is past the last visible
  // row, 26, and the top moves to 9 to make 28 the last one.
  EXPECT_EQ(Editor->Row(), 28);
  EXPECT_EQ(Editor->TopRow(), 28 - 20 + 1);
  Send(WM_LBUTTONUP, XOf(1), YOf(21));
  Send(WM_MOUSEMOVE, XOf(1), YOf(3));
  EXPECT_EQ(Editor->Row(), 28) << "no button: the caret stays";
}

TEST_F(EditorMouse, MovingWithoutAButtonPicksTheCursorOfThePlace) {
  SetText(*Editor, "abc");
  const TEditorCursors& cursors = Editor->Caret().Cursors();
  // Without AutoCursor the kind changes but the cursor does not, as the end of this test shows.
  ASSERT_TRUE(Editor->Caret().AutoCursor);
  EXPECT_EQ(Editor->CursorKind(), 0);
  // TextLeft() is the first pixel of the text area, so one pixel less is the last one of the
  // margin.
  Send(WM_MOUSEMOVE, Editor->TextLeft() - 1, YOf(0));
  EXPECT_EQ(Editor->CursorKind(), 1) << "left margin";
  EXPECT_EQ(Editor->Cursor(), cursors.LeftMarginCursor);
  Send(WM_MOUSEMOVE, Editor->TextLeft(), YOf(0));
  EXPECT_EQ(Editor->CursorKind(), 0);
  EXPECT_EQ(Editor->Cursor(), cursors.DefaultCursor);
  // Held: the caret moves, the cursor stays.
  Send(WM_LBUTTONDOWN, XOf(1), YOf(0), MK_LBUTTON);
  // X = 2 lies in the margin and would give kind 1 with no button held.
  Send(WM_MOUSEMOVE, 2, YOf(0), MK_LBUTTON);
  EXPECT_EQ(Editor->CursorKind(), 0);
  Send(WM_LBUTTONUP, 2, YOf(0));
  // Without AutoCursor the kind is kept, the cursor not changed.
  Editor->Caret().AutoCursor = false;
  Send(WM_MOUSEMOVE, 2, YOf(0));
  EXPECT_EQ(Editor->CursorKind(), 1);
  EXPECT_EQ(Editor->Cursor(), cursors.DefaultCursor);
}

TEST_F(EditorMouse, DraggingCursorsAreAppliedAtOnce) {
  const TEditorCursors& cursors = Editor->Caret().Cursors();
  // A starting count, since cursors may have been applied before. Of the three calls below two are
  // changes of kind, so the count grows by 2.
  const int applied = Headless.CursorApplyCount();
  Editor->SetCursorKind(3);
  EXPECT_EQ(Headless.AppliedCursor(), cursors.DragSelCursor);
  Editor->SetCursorKind(4);
  EXPECT_EQ(Headless.AppliedCursor(), cursors.DragSelCopyCursor);
  Editor->SetCursorKind(4);
  EXPECT_EQ(Headless.CursorApplyCount(), applied + 2) << "an unchanged kind applies nothing";
  // The drag cursor goes to the platform without being stored in the editor, so its own cursor
  // need not be restored afterwards.
  EXPECT_EQ(Editor->Cursor(), cursors.DefaultCursor) << "the editor's own stays";
  EXPECT_EQ(Platform().ScreenCursor(), 0);
}

TEST_F(EditorMouse, AnyButtonPressTakesTheFocus) {
  struct TCase {
    const char* Name;
    uint32_t Msg;
    WPARAM WParam;
    bool Takes;
  };
  // For the non-client messages WParam is the hit-test code and not the button flags, and that
  // code decides whether the focus is taken.
  const std::vector<TCase> cases = {
      {"left", WM_LBUTTONDOWN, MK_LBUTTON, true},
      {"left double click", WM_LBUTTONDBLCLK, MK_LBUTTON, true},
      {"right", WM_RBUTTONDOWN, MK_RBUTTON, true},
      {"middle", WM_MBUTTONDOWN, MK_MBUTTON, true},
      {"non-client over the client area", WM_NCLBUTTONDOWN, HTCLIENT, true},
      {"non-client over a scroll bar", WM_NCLBUTTONDOWN, 7 /* HTVSCROLL */, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Moves the focus away first, as the previous case may have left it on the editor.
    Form.SetFocus();
    ASSERT_FALSE(Editor->Focused());
    Window(*Editor).Send(c.Msg, c.WParam, MakeLParam(XOf(1), YOf(0)));
    EXPECT_EQ(Editor->Focused(), c.Takes);
    // Ends the press before the next case. A left button still counted as held would make the
    // editor drop messages.
    Window(*Editor).Send(WM_LBUTTONUP, 0, MakeLParam(XOf(1), YOf(0)));
  }
}

TEST_F(EditorMouse, KeysCharactersAndOtherButtonsWaitForTheRelease) {
  SetText(*Editor, Numbered(10));
  TPopupMenu menu;
  // With a menu attached, a right-button release that got through would be recorded as an opening.
  // Without one the empty list would prove nothing.
  menu.Items().Add(std::make_unique<TMenuItem>())->SetCaption("&Item");
  Editor->SetPopupMenu(&menu);
  int presses = 0;
  int doubles = 0;
  Editor->OnKeyPress = [&](TObject*, char&) { ++presses; };
  Editor->OnDblClick = [&](TObject*) { ++doubles; };

  Send(WM_LBUTTONDOWN, XOf(1), YOf(2), MK_LBUTTON);
  ASSERT_EQ(Place(), (TPoint{1, 2}));
  Window(*Editor).Send(WM_KEYDOWN, VK_DOWN, 1);
  Window(*Editor).Send(WM_CHAR, 'a', 1);
  Send(WM_RBUTTONUP, XOf(3), YOf(3));
  Send(WM_RBUTTONDBLCLK, XOf(3), YOf(3), MK_RBUTTON | MK_LBUTTON);
  EXPECT_EQ(Place(), (TPoint{1, 2})) << "the key was dropped";
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(Headless.Menus().Openings().empty());
  EXPECT_EQ(doubles, 0);
  Send(WM_LBUTTONUP, XOf(1), YOf(2));

  // The same two messages as before, so the released button is the only difference. Down takes the
  // caret from {1, 2} to {1, 3}, and the 'a' goes in at column 1 of "r3", giving "ra3" with the
  // caret at column 2.
  Window(*Editor).Send(WM_KEYDOWN, VK_DOWN, 1);
  Window(*Editor).Send(WM_CHAR, 'a', 1);
  // After the release the key moves the caret and the character goes in.
  EXPECT_EQ(Place(), (TPoint{2, 3}));
  EXPECT_EQ(Editor->RowString(3), "ra3");
  EXPECT_EQ(presses, 1);
  // The double click is itself a left press, yet it must not count as the busy state that blocked
  // the right one above.
  Send(WM_LBUTTONDBLCLK, XOf(3), YOf(3), MK_LBUTTON);
  EXPECT_EQ(doubles, 1) << "a double click of its own is not busy";
  Send(WM_LBUTTONUP, XOf(3), YOf(3));
}

TEST_F(EditorMouse, KeysCountWhileTheSelectionIsDraggedOnly) {
  SetText(*Editor, Numbered(10));
  int presses = 0;
  Editor->OnKeyPress = [&](TObject*, char&) { ++presses; };
  Editor->FSelection.PlaceAnchor();
  Editor->FSelection.Select();
  // Pressed on the selection but not dragging yet, a state in which both keys and characters are
  // held back.
  ASSERT_TRUE(Editor->FSelection.Press());
  Window(*Editor).Send(WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(Editor->Row(), 0) << "pressed on the selection: dropped";
  ASSERT_TRUE(Editor->FSelection.StartDrag());
  // Starting the drag lets key presses through and not characters: OnKeyPress stays silent here,
  // while the Down key sent next moves the caret from row 0 to row 1.
  Window(*Editor).Send(WM_CHAR, 'a', 1);
  EXPECT_EQ(presses, 0) << "characters still wait";
  Window(*Editor).Send(WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(Editor->Row(), 1) << "dragging: the key goes through";
}

}  // namespace
}  // namespace tarn::test
