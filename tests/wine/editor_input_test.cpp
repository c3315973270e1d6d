// Keys, clicks, the context menu and scroll bars of a real editor in a real
// form under Wine, driven as a user drives them: SendInput key strokes and
// clicks move the caret (read back with GetCaretPos); a right click and the
// menu key open the editor's menu, whose items a timer callback reads in its
// menu loop; clicks on the scroll bars' arrows and a drag of the thumb
// scroll the text (read back with GetScrollInfo and the window's pixels,
// which move by a row or a column while only the uncovered strip is
// painted).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "wine/editor_form_fixture.h"
#include "wine/menu_reader.h"

namespace tarn::testing {
namespace {

// The menu's first two entries, Undo and Redo.
std::vector<std::string> UndoRedo(std::vector<std::string> Lines) {
  Lines.resize(2);
  return Lines;
}

// Paints every cell of the text area in a colour of its document row and
// column, so that the pixels tell which part of the text shows where, and
// records the area of each paint.
class TPatternEditor : public TEditor {
 public:
  explicit TPatternEditor(TCreation Key) : TEditor(Key) {}

  // Distinct for 256 neighbouring rows and columns (37 and 29 are odd).
  static COLORREF CellColor(int Row, int Col) {
    return RGB((Row * 37) % 256, (Col * 29) % 256, 0x80);
  }

  std::vector<TRect> Paints;

 protected:
  void Paint() override {
    TCanvas& canvas = Canvas();
    Paints.push_back(canvas.ClipRect());
    for (int r = 0; r <= VisibleRows() + 1; ++r)
      for (int c = 0; c <= VisibleCols() + 1; ++c) {
        const int x = TextLeft() + c * ColWidth();
        const int y = TextTop() + r * RowHeight();
        canvas.Brush().SetColor(static_cast<TColor>(CellColor(TopRow() + r, TopCol() + c)));
        canvas.FillRect(Rect(x, y, x + ColWidth(), y + RowHeight()));
      }
  }
};

// Row i reads "line i" and i mod 7 x's.
std::string NumberedLines() {
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "line " + std::to_string(i) + std::string(i % 7, 'x') + "\r\n";
  return text;
}

class EditorInput : public EditorOnFormOf<TPatternEditor> {
 protected:
  EditorInput() : EditorOnFormOf({.Text = NumberedLines()}) {}

  POINT CaretPos() const {
    POINT p{};
    GetCaretPos(&p);
    return p;
  }
  // Where the caret stands for a row and column of the document.
  POINT CaretAt(int Row, int Col) const {
    return {Editor->TextLeft() + (Col - Editor->TopCol()) * Editor->ColWidth(),
            Editor->TextTop() + (Row - Editor->TopRow()) * Editor->RowHeight()};
  }
  // The pixel at the middle of a cell of the window (screen rows and columns).
  COLORREF CellPixel(int ScreenRow, int ScreenCol) const {
    HDC dc = GetDC(Hwnd());
    const COLORREF pixel =
        GetPixel(dc, Editor->TextLeft() + ScreenCol * Editor->ColWidth() + Editor->ColWidth() / 2,
                 Editor->TextTop() + ScreenRow * Editor->RowHeight() + Editor->RowHeight() / 2);
    ReleaseDC(Hwnd(), dc);
    return pixel;
  }
  // Every whole cell of the view shows the text at TopRow, TopCol.
  void ExpectTheViewShowsTheText() const {
    for (int r = 0; r < Editor->VisibleRows(); ++r)
      for (int c = 0; c < Editor->VisibleCols(); c += 5)
        ASSERT_EQ(CellPixel(r, c),
                  TPatternEditor::CellColor(Editor->TopRow() + r, Editor->TopCol() + c))
            << "screen row " << r << ", column " << c;
  }
};

TEST_F(EditorInput, MovementKeysMoveTheCaret) {
  ASSERT_EQ(GetFocus(), Hwnd());
  Editor->SetRowCol(3, 2);
  Win32.ProcessMessages();
  ASSERT_EQ(CaretPos().y, CaretAt(3, 2).y);
  struct TCase {
    const char* Name;
    WORD Key;
    bool Ctrl;
    int Row;
    int Col;
  };
  // Row i reads "line i" and i mod 7 x's.
  const std::vector<TCase> cases = {
      {"down", VK_DOWN, false, 4, 2},
      {"right", VK_RIGHT, false, 4, 3},
      {"end", VK_END, false, 4, 10},
      {"up", VK_UP, false, 3, 9},
      {"home", VK_HOME, false, 3, 0},
      {"ctrl+right: the next word", VK_RIGHT, true, 3, 5},
      {"ctrl+end", VK_END, true, 100, 0},
      {"page up", VK_PRIOR, false, 100 - (Editor->VisibleRows() - 1), 0},
      {"ctrl+home", VK_HOME, true, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Strokes({c.Key}, c.Ctrl ? VK_CONTROL : 0);
    EXPECT_TRUE(PumpUntil([&] { return Editor->Row() == c.Row && Editor->Col() == c.Col; }))
        << Editor->Row() << ", " << Editor->Col();
    const POINT at = CaretPos();
    EXPECT_EQ(at.x, CaretAt(c.Row, c.Col).x);
    EXPECT_EQ(at.y, CaretAt(c.Row, c.Col).y);
  }
}

TEST_F(EditorInput, AClickPlacesTheCaret) {
  Pump();
  // The right half of column 4 of row 5: the boundary after it.
  const POINT p = Screen(Editor->TextLeft() + 4 * Editor->ColWidth() + Editor->ColWidth() - 1,
                         Editor->TextTop() + 5 * Editor->RowHeight() + 2);
  Click(p);
  ASSERT_TRUE(PumpUntil([&] { return Editor->Row() == 5; }));
  EXPECT_EQ(Editor->Col(), 5);
  EXPECT_EQ(CaretPos().x, CaretAt(5, 5).x);
  EXPECT_EQ(CaretPos().y, CaretAt(5, 5).y);
  EXPECT_FALSE(Editor->LeftButtonHeld());
  EXPECT_EQ(GetFocus(), Hwnd());
}

TEST_F(EditorInput, ARightClickOpensTheMenuWithTheStatesOfTheEditor) {
  Pump();
  const std::string before = Editor->Lines().Text();
  Editor->Lines().Add("one more");
  ASSERT_TRUE(Editor->CanUndo());
  const POINT p = Screen(Editor->TextLeft() + 40, Editor->TextTop() + 30);
  TMenuReader reader('u');
  Click(p, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  ASSERT_TRUE(PumpUntil([&] { return reader.Shown; }));
  Pump();
  EXPECT_EQ(UndoRedo(reader.Lines),
            (std::vector<std::string>{"元に戻す(&U)\tCtrl+Z", "やり直し(&R)\tCtrl+A disabled"}));
  EXPECT_EQ(reader.Window.left, p.x) << "at the pointer";
  EXPECT_EQ(reader.Window.top, p.y);
  EXPECT_EQ(Editor->Lines().Text(), before) << "Undo was chosen";
}

TEST_F(EditorInput, TheMenuKeyOpensTheMenuBelowTheCaret) {
  Pump();
  Editor->SetRowCol(2, 3);
  Editor->SetReadOnly(true);
  TMenuReader reader(0);
  Strokes({VK_APPS});
  ASSERT_TRUE(PumpUntil([&] { return reader.Shown; }));
  Pump();
  EXPECT_EQ(UndoRedo(reader.Lines), (std::vector<std::string>{"元に戻す(&U)\tCtrl+Z disabled",
                                                              "やり直し(&R)\tCtrl+A disabled"}));
  const POINT below = Screen(CaretAt(3, 3).x, CaretAt(3, 3).y);
  EXPECT_EQ(reader.Window.left, below.x);
  EXPECT_EQ(reader.Window.top, below.y);
}

TEST_F(EditorInput, TheVerticalBarScrollsTheTextByARow) {
  Pump();
  ExpectTheViewShowsTheText();
  const SCROLLBARINFO bar = BarInfo(OBJID_VSCROLL);
  // A click on the down arrow (a square at the bar's end; Wine reports the
  // thumb's length as dxyLineButton).
  Editor->Paints.clear();
  const POINT arrow{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                    bar.rcScrollBar.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2};
  Click(arrow);
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopRow() >= 1; }));
  Pump();
  EXPECT_EQ(Editor->TopRow(), 1) << "one line";
  EXPECT_EQ(ScrollPos(SB_VERT), 1);
  ExpectTheViewShowsTheText();
  // The rest of the view was moved, not painted again.
  ASSERT_FALSE(Editor->Paints.empty());
  for (const TRect& r : Editor->Paints) EXPECT_LE(r.Height(), 2 * Editor->RowHeight());
  EXPECT_EQ(Editor->Row(), 0) << "the caret stays";
}

TEST_F(EditorInput, DraggingTheVerticalThumbScrollsToItsPlace) {
  Pump();
  const SCROLLBARINFO bar = BarInfo(OBJID_VSCROLL);
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  const int thumb = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
  Mouse({x, thumb}, 0);
  Mouse({x, thumb}, MOUSEEVENTF_LEFTDOWN);
  Mouse({x, thumb + 40}, 0);
  Mouse({x, thumb + 40}, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopRow() > 0; }));
  Pump();
  EXPECT_GT(Editor->TopRow(), 1);
  EXPECT_EQ(ScrollPos(SB_VERT), Editor->TopRow());
  ExpectTheViewShowsTheText();
}

TEST_F(EditorInput, TheHorizontalBarScrollsTheTextByAColumn) {
  Pump();
  const SCROLLBARINFO bar = BarInfo(OBJID_HSCROLL);
  // A click on the right arrow.
  Editor->Paints.clear();
  const POINT arrow{bar.rcScrollBar.right - GetSystemMetrics(SM_CXHSCROLL) / 2,
                    (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2};
  Click(arrow);
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopCol() >= 1; }));
  Pump();
  EXPECT_EQ(Editor->TopCol(), 1) << "one column";
  EXPECT_EQ(ScrollPos(SB_HORZ), 1);
  EXPECT_EQ(Editor->HorzOffset(), Editor->ColWidth());
  ExpectTheViewShowsTheText();
  ASSERT_FALSE(Editor->Paints.empty());
  for (const TRect& r : Editor->Paints) EXPECT_LE(r.Width(), 2 * Editor->ColWidth());
  EXPECT_EQ(Editor->Col(), 0) << "the caret stays";
}

}  // namespace
}  // namespace tarn::testing
