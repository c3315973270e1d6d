// A selection made as the keys and the mouse make it, on a real editor in a
// real form under Wine with a Japanese font: the selected cells show the
// selection's colours in both modes, and after every move of the caret the
// window the editor repainted by itself equals a full repaint, pixel for
// pixel (the system clips each repaint to the rows invalidated, so a row
// left out shows its old highlight). Captures are saved as BMP files under
// build/win/.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "wine/distinct_paint_colors.h"
#include "wine/win32_test.h"
#include "wine/window_capture.h"

namespace tarn::testing {
namespace {

class SelectionRepaint : public Win32Test {
 protected:
  SelectionRepaint() : Editor(std::make_unique<TEditor>()) {
    UseDistinctPaintColors(*Editor);
    Editor->Caret().FreeCaret = true;
    Editor->Caret().SetTabSpaceCount(4);
    Editor->SetBounds(10, 10, 500, 260);
    Editor->SetParent(&Form);
    // Short rows, double-byte characters, tabs and numbers; row 9 is never selected.
    Editor->Rows()->ReplaceRows(0, 0,
                                "abcdefghijkl 12\r\n"
                                "ab\r\n"
                                "a\x82\xa0"
                                "bcd\x82\xa2"
                                "ef\r\n"
                                "\tx\ty 34\r\n"
                                "\r\n"
                                "\x82\xa0\x82\xa2\x82\xa4"
                                "56\r\n"
                                "abc\tdefgh\r\n"
                                "xy\r\n"
                                "0123456789\r\n"
                                "untouched row\r\n");
    // Not focused: no system caret blinks into the captures.
    Win32.ProcessMessages();
    ShowAll("selection_repaint_start");
  }
  HWND Hwnd() const { return HwndOf(*Editor); }

  // What the window shows after it painted what was invalidated.
  TCapture Shown(const std::string& Name) {
    UpdateWindow(Hwnd());
    Win32.ProcessMessages();
    return Capture(Hwnd(), Name);
  }
  // What a repaint of the whole window shows.
  TCapture ShowAll(const std::string& Name) {
    InvalidateRect(Hwnd(), nullptr, FALSE);
    return Shown(Name);
  }
  int CellX(int Col) const { return Editor->TextLeft() + Col * Editor->ColWidth(); }
  int RowY(int Row) const { return Editor->TextTop() + Row * Editor->RowHeight(); }
  // "s" for a cell whose top left shows the selection's background, "." the
  // window's, "?" anything else.
  std::string CellsOfRow(const TCapture& C, int Row, int Cols) {
    std::string cells;
    for (int c = 0; c < Cols; ++c) {
      const COLORREF p = C.At(CellX(c) + 1, RowY(Row) + 1);
      cells += p == ColorToRGB(kSelectBack) ? 's' : p == ColorToRGB(kWindow) ? '.' : '?';
    }
    return cells;
  }
  // The window as the editor left it equals a full repaint; Name keeps both as files.
  void ExpectAsFullRepaint(const std::string& Name) {
    const TCapture now = Shown(Name);
    const TCapture full = ShowAll(Name.empty() ? Name : Name + "_full");
    ASSERT_EQ(now.Pixels.size(), full.Pixels.size());
    size_t differ = 0, first = 0;
    for (size_t p = now.Pixels.size(); p-- > 0;)
      if (now.Pixels[p] != full.Pixels[p]) {
        ++differ;
        first = p;
      }
    EXPECT_EQ(differ, 0u) << "first at x " << first % static_cast<size_t>(now.Width) << " y "
                          << first / static_cast<size_t>(now.Width);
  }
  void Select(int R1, int C1, int R2, int C2) {
    Editor->SetRowCol(R1, C1);
    Editor->StartSelection();
    Editor->SetRowCol(R2, C2);
    Editor->UpdateSelection();
  }

  std::unique_ptr<TEditor> Editor;
};

TEST_F(SelectionRepaint, SelectedCellsShowTheSelectionsColoursInBothModes) {
  Select(1, 1, 3, 5);
  const TCapture normal = Shown("selection_repaint_normal");
  EXPECT_EQ(CellsOfRow(normal, 0, 12), "............");
  // From column 1 to the row's end and the selected line break beyond it.
  EXPECT_EQ(CellsOfRow(normal, 1, 12), ".sssssssssss");
  EXPECT_EQ(CellsOfRow(normal, 2, 12), "ssssssssssss");
  // The tab over columns 0-3 and x at 4; the second tab begins at 5.
  EXPECT_EQ(CellsOfRow(normal, 3, 12), "sssss.......");
  Editor->CancelSelection();
  const TCapture none = Shown("selection_repaint_cancelled");
  for (int r = 0; r < 5; ++r) EXPECT_EQ(CellsOfRow(none, r, 12), "............") << r;

  Editor->SetSelectionMode(smBox);
  // Columns 2 to 8, corners where characters begin.
  Select(5, 2, 2, 8);
  const TCapture box = Shown("selection_repaint_box");
  // Row 2: あ over 1-2 begins left of the box; b c d at 3-5 and い at 6-7.
  EXPECT_EQ(CellsOfRow(box, 2, 10), "...sssss..");
  // Row 3: the tab over 0-3 stays out, x at 4, the tab over 5-7 is in.
  EXPECT_EQ(CellsOfRow(box, 3, 10), "....ssss..");
  // Row 4 is empty: nothing to highlight.
  EXPECT_EQ(CellsOfRow(box, 4, 10), "..........");
  // Row 5: い over 2-3, う over 4-5, 5 and 6.
  EXPECT_EQ(CellsOfRow(box, 5, 10), "..ssssss..");
  // Selected text in the selection's text colour: light ink on the dark back.
  int ink = 0;
  for (int y = RowY(5); y < RowY(5) + Editor->FontHeight(); ++y)
    for (int x = CellX(2); x < CellX(6); ++x) {
      const COLORREF p = box.At(x, y);
      if (p == ColorToRGB(kSelectBack)) continue;
      ++ink;
      EXPECT_GT(GetRValue(p) + GetGValue(p), 2 * 0x20);
    }
  EXPECT_GT(ink, 20);
}

TEST_F(SelectionRepaint, EveryMoveLeavesTheWindowAsAFullRepaint) {
  struct TMove {
    int Row, Col;
  };
  // From an anchor at (3, 5): growing, shrinking, back to the anchor's row,
  // crossing above and left of it; in box mode the same moves widen and
  // narrow the box from both sides over several rows.
  const TMove moves[] = {{5, 7}, {7, 12}, {6, 2}, {4, 0}, {3, 9}, {3, 1},  {2, 4},
                         {0, 3}, {1, 6},  {2, 9}, {6, 5}, {8, 1}, {8, 14}, {5, 3},
                         {6, 9}, {6, 2},  {0, 0}, {8, 9}, {2, 2}};
  int compared = 0;
  for (TSelectionMode mode : {smNormal, smBox}) {
    const std::string name = mode == smBox ? "box" : "normal";
    SCOPED_TRACE(name);
    Editor->CancelSelection();
    Editor->SetSelectionMode(mode);
    Editor->SetRowCol(3, 5);
    Editor->StartSelection();
    for (size_t i = 0; i < std::size(moves); ++i) {
      const TMove& m = moves[i];
      SCOPED_TRACE(::testing::Message() << "to " << m.Row << "," << m.Col);
      Editor->SetRowCol(m.Row, m.Col);
      Editor->UpdateSelection();
      // Two steps kept as files: grown down and right, and crossed left of the anchor.
      const std::string step =
          i == 1 || i == 12 ? "selection_repaint_" + name + "_" + std::to_string(i) : "";
      ExpectAsFullRepaint(step);
      ++compared;
    }
  }
  EXPECT_EQ(compared, 2 * static_cast<int>(std::size(moves)));
}

TEST_F(SelectionRepaint, AScrolledViewWithTheAnchorAboveIt) {
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += std::string(static_cast<size_t>(i % 5), '\t') + "row " + std::to_string(i) +
            (i % 3 == 0 ? " \x82\xa0\x82\xa2" : "") + "\r\n";
  Editor->Lines().SetText(text);
  struct TMove {
    int Row, Col;
  };
  const TMove moves[] = {{8, 6}, {12, 20}, {6, 3}, {15, 9}, {10, 14}, {16, 2}, {7, 25}};
  for (TSelectionMode mode : {smNormal, smBox}) {
    const std::string name = mode == smBox ? "box" : "normal";
    SCOPED_TRACE(name);
    Editor->CancelSelection();
    Editor->SetSelectionMode(mode);
    Editor->SetRowCol(2, 7);
    Editor->StartSelection();
    Editor->SetTopRow(5);
    Editor->SetTopCol(3);
    ASSERT_EQ(Editor->TopRow(), 5);
    ASSERT_EQ(Editor->TopCol(), 3);
    ShowAll("");
    for (size_t i = 0; i < std::size(moves); ++i) {
      const TMove& m = moves[i];
      SCOPED_TRACE(::testing::Message() << "to " << m.Row << "," << m.Col);
      Editor->SetRowCol(m.Row, m.Col);
      ASSERT_EQ(Editor->TopRow(), 5) << "the move scrolled";
      ASSERT_EQ(Editor->TopCol(), 3) << "the move scrolled";
      Editor->UpdateSelection();
      ExpectAsFullRepaint(i == 3 ? "selection_repaint_scrolled_" + name : "");
    }
  }
}

}  // namespace
}  // namespace tarn::testing
