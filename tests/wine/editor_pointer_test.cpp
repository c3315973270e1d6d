// A real editor in a real form under Wine, used with the pointer and with
// Unicode key events as a user (or an on-screen keyboard) sends them: a
// click places the caret, a drag with the button held selects from the
// press to the release and paints the selection; a kanji typed as a Unicode
// key event goes in as its Shift_JIS bytes; the arrows of both scroll bars
// scroll the painted text by one row or one column, its pixels moved as a
// whole (the captures are saved under build/win/ for a person to look at).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "wine/editor_form_fixture.h"

namespace tarn::testing {
namespace {

class EditorPointer : public EditorOnForm {
 protected:
  // Row r: "r" in two digits, then letters and kanji, 120 bytes in all.
  EditorPointer() {
    std::string text;
    for (int r = 0; r < 60; ++r) {
      std::string line = std::to_string(10 + r);
      while (line.size() < 120) line += (line.size() / 2) % 3 == 0 ? "\x8A\xBF" : "ab";
      text += line.substr(0, 120) + "\r\n";
    }
    Editor->Lines().SetText(text);
    Editor->Leftbar().SetVisible(true);
    Pump();
  }
  int Offset(int Row, int Col) const { return Row * 122 + Col; }
};

TEST_F(EditorPointer, AClickPlacesTheCaretAndADragSelects) {
  // Column 2 of row 3 is an "a" (row numbers take columns 0 and 1).
  Click(Screen(CellX(2), CellY(3)));
  ASSERT_TRUE(PumpUntil([&] { return Editor->Row() == 3; }));
  EXPECT_EQ(Editor->Col(), 2);
  EXPECT_FALSE(Editor->Selected()) << "a click selects nothing";

  Mouse(Screen(CellX(3), CellY(1)), 0);
  Mouse(Screen(CellX(3), CellY(1)), MOUSEEVENTF_LEFTDOWN);
  Mouse(Screen(CellX(5), CellY(2)), 0);
  // Column 9: the second letter of an "ab" (a kanji stands at 6 and 7).
  Mouse(Screen(CellX(9), CellY(4)), 0);
  ASSERT_TRUE(PumpUntil([&] { return Editor->Row() == 4 && Editor->Col() == 9; }))
      << Editor->Row() << ", " << Editor->Col();
  Mouse(Screen(CellX(9), CellY(4)), MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return !Editor->LeftButtonHeld(); }));
  Pump();
  EXPECT_EQ(Editor->SelStart(), Offset(1, 3));
  EXPECT_EQ(Editor->SelLength(), Offset(4, 9) - Offset(1, 3));
  EXPECT_EQ(Editor->SelText(),
            Editor->Lines().Text().substr(Offset(1, 3), Offset(4, 9) - Offset(1, 3)));

  // The selection is painted: the top edge of a selected cell (between
  // glyphs, the background) differs from that of an unselected one.
  HideCaret(Hwnd());
  const TCapture shot = Capture(Hwnd(), "editor-drag-selection");
  ShowCaret(Hwnd());
  const COLORREF selected = shot.At(CellX(10), CellY(2) - 2);
  const COLORREF plain = shot.At(CellX(10), CellY(6) - 2);
  EXPECT_NE(selected, plain);
  EXPECT_EQ(shot.At(CellX(30), CellY(3) - 2), selected) << "a whole middle row is selected";
  EXPECT_EQ(shot.At(CellX(1), CellY(1) - 2), plain) << "before the press";
}

TEST_F(EditorPointer, AKanjiTypedAsAUnicodeKeyEventGoesInAsShiftJis) {
  Editor->Lines().SetText("xy\r\n");
  Editor->SetRowCol(0, 1);
  Pump();
  UnicodeKey(L'\x6F22');  // 漢
  UnicodeKey(L'\x5B57');  // 字
  UnicodeKey(L'z');
  ASSERT_TRUE(PumpUntil([&] { return Editor->Lines().Text().size() >= 9; }));
  Pump();
  EXPECT_EQ(Editor->Lines().Text(),
            "x\x8A\xBF\x8E\x9Az"
            "y\r\n");
  EXPECT_EQ(Editor->Col(), 6);
  EXPECT_EQ(Editor->HeldLeadByte(), 0) << "no half character left waiting";
}

// Both scroll bars: a click on an arrow scrolls one step, the bar's
// position and the editor's TopRow or TopCol follow, and the captures show
// the same pixels moved by exactly a row or a column.
TEST_F(EditorPointer, BothScrollBarsScrollTheTextARowOrAColumn) {
  HideCaret(Hwnd());
  const TCapture before = Capture(Hwnd(), "editor-scroll-before");

  const SCROLLBARINFO vert = BarInfo(OBJID_VSCROLL);
  Click({(vert.rcScrollBar.left + vert.rcScrollBar.right) / 2,
         vert.rcScrollBar.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2});
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopRow() >= 1; }));
  Pump();
  EXPECT_EQ(Editor->TopRow(), 1);
  EXPECT_EQ(ScrollPos(SB_VERT), 1);
  const TCapture down = Capture(Hwnd(), "editor-scroll-down");
  const int h = Editor->RowHeight();
  const int rowsBottom = Editor->TextTop() + (Editor->VisibleRows() - 1) * h;
  int moved = 0;
  for (int y = Editor->TextTop(); y < rowsBottom; ++y)
    for (int x = 0; x < before.Width; ++x) {
      ASSERT_EQ(down.At(x, y), before.At(x, y + h)) << x << ", " << y;
      ++moved;
    }
  EXPECT_GT(moved, 0);
  EXPECT_NE(down.Pixels, before.Pixels) << "the view did change";

  const SCROLLBARINFO horz = BarInfo(OBJID_HSCROLL);
  Click({horz.rcScrollBar.right - GetSystemMetrics(SM_CXHSCROLL) / 2,
         (horz.rcScrollBar.top + horz.rcScrollBar.bottom) / 2});
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopCol() >= 1; }));
  Pump();
  EXPECT_EQ(Editor->TopCol(), 1);
  EXPECT_EQ(ScrollPos(SB_HORZ), 1);
  const TCapture right = Capture(Hwnd(), "editor-scroll-right");
  const int w = Editor->ColWidth();
  const int colsRight = Editor->TextLeft() + (Editor->VisibleCols() - 1) * w;
  for (int y = Editor->TextTop(); y < rowsBottom; ++y)
    for (int x = Editor->TextLeft(); x < colsRight; ++x)
      ASSERT_EQ(right.At(x, y), down.At(x + w, y)) << x << ", " << y;
  ShowCaret(Hwnd());
  EXPECT_EQ(Editor->Row(), 0) << "the caret stays";
}

}  // namespace
}  // namespace tarn::testing
