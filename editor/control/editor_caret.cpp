// TEditor: the system caret (shape, position, visibility), keeping it in
// view, and the input method's composition window that follows it.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/text/row_cells.h"
#include "platform/portable/messages.h"

namespace tarn {

void TEditor::UpdateCaret() {
  CreateEditorCaret();
  ScrollCaretIntoView();
  SetCaretScreenPos();
  ShowCaretIfNeeded();
}

void TEditor::CreateEditorCaret() {
  if (!FocusedWindow()) return;
  // The glyph width, without the extra character spacing.
  const int glyph = FGeometry.ColWidth() - FMargin->Character();
  const bool wide = CellsOf(FRow).CodeAt(TColumn(FCol)) == ccLeftHalf;
  int width = 2;
  int height = FGeometry.FontHeight();
  if (FOverwriteMode) {
    width = wide ? 2 * glyph : glyph;  // a block over the character
  } else if (FCaret->Style() == csBrief) {
    width = wide ? 2 * glyph : glyph;  // an underline
    height = 2;
  }
  HideCaretIfShown();
  DestroySystemCaret();
  CreateSystemCaret(width, height);
}

TPoint TEditor::CaretPixelPos() {
  TPoint p;
  p.X = TextLeft() + (FCol - FTopCol) * FGeometry.ColWidth();
  p.Y = TextTop() + (FRow - FTopRow) * RowHeight();
  // The underline caret sits on the bottom two pixels of the text line.
  if (FCaret->Style() == csBrief && !FOverwriteMode) p.Y += FGeometry.FontHeight() - 2;
  return p;
}

void TEditor::SetCaretScreenPos() {
  if (!FocusedWindow()) return;
  const TPoint p = CaretPixelPos();
  SetSystemCaretPos(p.X, p.Y);
  ImeFollowsCaret();
  Fire(OnCaretMoved, this);
}

void TEditor::ImeFollowsCaret() {
  // While a key repeats, the composition window waits for the last move.
  if (FCaretState.KeyRepeating)
    FCaretState.MovePending = true;
  else
    UpdateImeWindow();
}

void TEditor::UpdateImeWindow() {
  TCompositionForm form;
  form.dwStyle = CFS_POINT;
  form.ptCurrentPos = {TextLeft() + (FCol - FTopCol) * FGeometry.ColWidth(),
                       TextTop() + (FRow - FTopRow) * RowHeight()};
  ImmSetCompositionWindow(form);
  ImmSetCompositionFontA(Font());
  FCaretState.MovePending = false;
}

void TEditor::ScrollCaretIntoView() {
  if (!FocusedWindow()) return;
  if (FRow < FTopRow)
    SetTopRow(FRow);
  else if (FRow > FTopRow + FGeometry.VisibleRows() - 1)
    SetTopRow(FRow - FGeometry.VisibleRows() + 1);
  // Horizontally by at least a quarter of the visible width.
  if (FCol < FTopCol)
    SetTopCol(std::max(0, std::min(FCol, FTopCol - FGeometry.VisibleCols() / 4)));
  else if (FCol > FTopCol + FGeometry.VisibleCols() - 1)
    SetTopCol(std::min(
        std::max(FCol - FGeometry.VisibleCols() + 1, FTopCol + FGeometry.VisibleCols() / 4),
        kMaxCols - FGeometry.VisibleCols() / 2));
}

bool TEditor::CaretOutOfView() const {
  // The partly visible row or column just past the last whole one still counts.
  return FRow < FTopRow || FRow > FTopRow + FGeometry.VisibleRows() || FCol < FTopCol ||
         FCol > FTopCol + FGeometry.VisibleCols();
}

void TEditor::HideCaret() {
  if (FCaretState.CaretHides.Hide() && FocusedWindow()) HideCaretIfShown();
}

void TEditor::ShowCaret() {
  if (FCaretState.CaretHides.Show() && FocusedWindow()) ShowCaretIfNeeded();
}

void TEditor::HideCaretIfShown() {
  if (!FocusedWindow() || !FCaretState.Shown) return;
  FCaretState.Shown = false;
  HideSystemCaret();
}

void TEditor::ShowCaretIfNeeded() {
  if (FCaretState.CaretHides.Hidden() || !FocusedWindow() || FCaretState.Shown) return;
  if (CaretOutOfView()) return;
  FCaretState.Shown = true;
  ShowSystemCaret();
}

}  // namespace tarn
