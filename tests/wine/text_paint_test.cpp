// The text area as a real window shows it under Wine, with a real Japanese
// font: a row's cells in their token colours, each double-byte character's
// ink inside its two cells, the selection's colours, "[EOF]" and the
// line-break arrow where they belong. Read back from the window's device
// context after UpdateWindow; each capture is also saved as a BMP file
// under build/win/.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "wine/distinct_paint_colors.h"
#include "wine/win32_test.h"
#include "wine/window_capture.h"

namespace tarn::testing {
namespace {

constexpr TColor kEof = 0x00008000;

class TSelectableEditor : public TEditor {
 public:
  explicit TSelectableEditor(TCreation Key) : TEditor(Key) {}
  void ShowSelection(int TopRow, int LeftCol, int BottomRow, int RightCol) {
    FSelection.SetMode(smNormal);
    FSelection.PlaceAnchor();
    FSelection.Select();
    FSel.Rect = {TopRow, BottomRow, LeftCol, RightCol};
    Invalidate();
  }
};

class TextPaint : public Win32Test {
 protected:
  TextPaint() : Editor(TEditor::Create<TSelectableEditor>()) {
    UseDistinctPaintColors(*Editor);
    Editor->Marks().EofMark().SetVisible(true);
    Editor->Marks().EofMark().SetColor(kEof);
    Editor->SetBounds(10, 10, 500, 200);
    Editor->SetParent(&Form);
    Win32.ProcessMessages();
  }

  TCapture Show(const std::string& Name) {
    HWND hwnd = HwndOf(*Editor);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    Win32.ProcessMessages();
    return Capture(hwnd, Name);
  }
  int CellX(int Col) const { return Editor->TextLeft() + Col * Editor->ColWidth(); }
  int RowY(int Row) const { return Editor->TextTop() + Row * Editor->RowHeight(); }

  // The pixels of cells [From, To) of a row that are not the background.
  template <typename F>
  int CountInk(const TCapture& C, int Row, int From, int To, COLORREF Background, F&& Each) {
    int ink = 0;
    for (int y = RowY(Row); y < RowY(Row) + Editor->FontHeight(); ++y)
      for (int x = CellX(From); x < CellX(To); ++x) {
        const COLORREF p = C.At(x, y);
        if (p == Background) continue;
        ++ink;
        Each(p, x, y);
      }
    return ink;
  }

  std::unique_ptr<TSelectableEditor> Editor;
};

TEST_F(TextPaint, ARowsCellsShowInTheirColoursAndDoubleByteInkStaysInItsCells) {
  // "ab", a space, "12", then hiragana A and I (four cells), two spaces and "x".
  Editor->Rows()->ReplaceRows(0, 0, "ab 12\x82\xa0\x82\xa2  x\r\nxyz");
  const TCapture c = Show("text_paint_tokens");
  const COLORREF back = ColorToRGB(kWindow);
  ASSERT_GT(Editor->ColWidth(), 0);
  // "ab": grey ink (black text, smoothed).
  EXPECT_GT(CountInk(c, 0, 0, 2, back,
                     [](COLORREF p, int, int) {
                       EXPECT_LE(std::abs(Red(p) - Blue(p)), 8);
                       EXPECT_LE(std::abs(Red(p) - Green(p)), 8);
                     }),
            10);
  // "12": red ink only.
  EXPECT_GT(CountInk(c, 0, 3, 5, back,
                     [](COLORREF p, int, int) {
                       EXPECT_GT(Red(p), Blue(p));
                       EXPECT_GT(Red(p), Green(p));
                     }),
            10);
  // Each double-byte character draws blue ink in its own two cells, none
  // in the blank cells after them.
  for (int col : {5, 7}) {
    SCOPED_TRACE(col);
    EXPECT_GT(CountInk(c, 0, col, col + 2, back,
                       [](COLORREF p, int, int) {
                         EXPECT_GT(Blue(p), Red(p));
                         EXPECT_GT(Blue(p), Green(p));
                       }),
              10);
  }
  EXPECT_EQ(CountInk(c, 0, 9, 11, back, [](COLORREF, int, int) {}), 0);
  // The arrow after the row and nothing else of it right of the text.
  const int a = CellX(12) + Editor->ColWidth() / 2;
  const int fh = Editor->FontHeight();
  for (int y = RowY(0) + 6; y <= RowY(0) + fh - 4; ++y) EXPECT_EQ(c.At(a, y), ColorToRGB(kRet));
  EXPECT_EQ(c.At(a + 2, RowY(0) + fh - 6), ColorToRGB(kRet));
  EXPECT_EQ(c.At(a - 2, RowY(0) + fh - 6), ColorToRGB(kRet));
  EXPECT_EQ(c.At(a, RowY(0) + 5), back);
  // "[EOF]" right after "xyz", in its colour, inside its five cells.
  int eof = 0;
  for (int y = RowY(1); y < RowY(1) + fh; ++y)
    for (int x = CellX(3); x < c.Width; ++x) {
      const COLORREF p = c.At(x, y);
      if (p == back) continue;
      ++eof;
      EXPECT_LT(x, CellX(8));
      EXPECT_GT(Green(p), Red(p));
    }
  EXPECT_GT(eof, 20);
}

TEST_F(TextPaint, SelectedCellsShowTheSelectionsColours) {
  Editor->Rows()->ReplaceRows(0, 0, "abcdef\r\nghijkl\r\n");
  Editor->ShowSelection(0, 2, 1, 3);
  const TCapture c = Show("text_paint_selection");
  const COLORREF back = ColorToRGB(kWindow);
  const COLORREF select = ColorToRGB(kSelectBack);
  auto cellBack = [&](int Row, int Col) { return c.At(CellX(Col) + 1, RowY(Row) + 1); };
  EXPECT_EQ(cellBack(0, 1), back);
  EXPECT_EQ(cellBack(0, 2), select);
  EXPECT_EQ(cellBack(0, 10), select);  // the first row is selected to the right edge
  EXPECT_EQ(cellBack(1, 2), select);
  EXPECT_EQ(cellBack(1, 3), back);
  // Selected text in the selection's text colour: light ink on the dark back.
  EXPECT_GT(CountInk(c, 1, 0, 3, select,
                     [](COLORREF p, int, int) { EXPECT_GT(Red(p) + Green(p), 2 * 0x20); }),
            10);
  // The selected line break's arrow in the selection's text colour.
  const int a = CellX(6) + Editor->ColWidth() / 2;
  EXPECT_EQ(c.At(a, RowY(0) + 8), ColorToRGB(kSelectText));
}

TEST_F(TextPaint, TheUnderlineFollowsTheCaretRow) {
  Editor->Marks().Underline().SetVisible(true);
  Editor->Marks().Underline().SetColor(kRed);
  Editor->Rows()->ReplaceRows(0, 0, "abc\r\ndef\r\nghi");
  const TCapture before = Show("text_paint_underline");
  const int x = CellX(1);
  const int fh = Editor->FontHeight();
  EXPECT_EQ(before.At(x, RowY(0) + fh), ColorToRGB(kRed));
  EXPECT_EQ(before.At(x, RowY(2) + fh), ColorToRGB(kWindow));
  Editor->SetRow(2);
  Win32.ProcessMessages();
  const TCapture after = Capture(HwndOf(*Editor), "text_paint_underline_moved");
  EXPECT_EQ(after.At(x, RowY(0) + fh), ColorToRGB(kWindow));
  EXPECT_EQ(after.At(x, RowY(2) + fh), ColorToRGB(kRed));
  // Across the text area, from its left to the window's right edge.
  EXPECT_EQ(after.At(Editor->TextLeft(), RowY(2) + fh), ColorToRGB(kRed));
  EXPECT_EQ(after.At(after.Width - 1, RowY(2) + fh), ColorToRGB(kRed));
}

}  // namespace
}  // namespace tarn::testing
