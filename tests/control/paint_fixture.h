// The painting tests' fixture: an editor on a headless window without a
// border (client pixels = editor pixels), cells 8 wide and 16 high, whose
// marks are logged as they are drawn, and readers of what a paint left:
// the text calls, the pixels, the mark log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/control/view/editor_screen.h"
#include "editor_fixture.h"

namespace tarn::test {

class TPaintEditor : public TTestEditor {
 public:
  explicit TPaintEditor(TCreation Key) : TTestEditor(Key) {}

  using TEditor::BoxSegment;
  using TEditor::FClearingSelection;
  using TEditor::FSel;
  using TEditor::PaintRow;

  // "eof X Y", "ret X Y", "selret X Y", "nul X Y", in drawing order.
  std::vector<std::string> MarkLog;
  // "F L" for each InvalidateLeftbar.
  std::vector<std::string> LeftbarLog;

  void InvalidateLeftbar(int First, int Last) override {
    LeftbarLog.push_back(std::to_string(First) + " " + std::to_string(Last));
  }

  // A selection shown over the given display rectangle.
  void ShowSelection(TSelectionMode Mode, int TopRow, int LeftCol, int BottomRow, int RightCol) {
    FSelection.SetMode(Mode);
    FSelection.PlaceAnchor();
    FSelection.Select();
    FSel.Rect = {TopRow, BottomRow, LeftCol, RightCol};
  }

 protected:
  void DrawEofMark(int X, int Y) override {
    Log("eof", X, Y);
    TEditor::DrawEofMark(X, Y);
  }
  void DrawRetMark(int X, int Y) override {
    Log("ret", X, Y);
    TEditor::DrawRetMark(X, Y);
  }
  void DrawSelectedRetMark(int X, int Y) override {
    Log("selret", X, Y);
    TEditor::DrawSelectedRetMark(X, Y);
  }
  void DrawNulMark(int X, int Y) override {
    Log("nul", X, Y);
    TEditor::DrawNulMark(X, Y);
  }

 private:
  void Log(const char* Kind, int X, int Y) {
    MarkLog.push_back(std::string(Kind) + " " + std::to_string(X) + " " + std::to_string(Y));
  }
};

// Colours no default uses, so a pixel tells who painted it.
inline constexpr TColor kWindowColor = 0x00EEEEEE;
inline constexpr TColor kTextColor = 0x00101010;
inline constexpr TColor kSelectBack = 0x00800000;
inline constexpr TColor kSelectText = 0x00FFFFFF;
inline constexpr TColor kRed = 0x000000FF;
inline constexpr TColor kGreen = 0x0000FF00;

class PaintTest : public EditorTest {
 protected:
  PaintTest() : Editor(TEditor::Create<TPaintEditor>()) {
    Editor->SetBorderStyle(bsNone);
    Editor->SetColor(kWindowColor);
    Editor->Font().SetColor(kTextColor);
    // Tokens look as the row does until a test colours them.
    Editor->View().Colors().SetAllBkColor(kWindowColor);
    Editor->View().Colors().SetAllColor(kTextColor);
    Editor->View().Colors().Select().SetBkColor(kSelectBack);
    Editor->View().Colors().Select().SetColor(kSelectText);
    Place(*Editor, 400, 300);
  }

  THeadlessSurface& Surface() { return Window(*Editor).Surface(); }
  // Repaints the whole window and returns the text calls of that paint.
  std::vector<TTextOutCall> PaintAll() {
    Editor->Update();
    Window(*Editor).ClearRecords();
    Editor->MarkLog.clear();
    Editor->Invalidate();
    Editor->Update();
    return Surface().TextCalls();
  }
  // The text calls drawing exactly these bytes.
  std::vector<TTextOutCall> CallsOf(const std::string& Text) {
    std::vector<TTextOutCall> found;
    for (const TTextOutCall& c : Surface().TextCalls())
      if (c.Text == Text) found.push_back(c);
    return found;
  }
  // The top of a visible row, the left of a visible column.
  int RowTop(int Row) const {
    return Editor->TextTop() + (Row - Editor->TopRow()) * Editor->RowHeight();
  }
  int ColX(int Col) const { return Editor->TextLeft() + (Col - Editor->TopCol()) * 8; }
  // The pixel in the middle of a cell.
  TColorRef CellPixel(int Row, int Col) {
    return Surface().PixelAt(ColX(Col) + 4, RowTop(Row) + 8);
  }

  std::unique_ptr<TPaintEditor> Editor;
};

}  // namespace tarn::test
