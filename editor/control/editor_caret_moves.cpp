// TEditor: the caret primitives every key, mouse and edit goes through, and
// the column rules they enforce (free caret, kept column, tabs, double-byte
// halves, wrapped row ends).
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"
#include "editor/text/row_cells.h"

namespace tarn {
void TEditor::SetCol(int Value) {
  Value = std::clamp(Value, 0, kMaxCols);
  const bool ruler = FRuler->Visible();
  if (ruler) EraseRulerMark(FCol);
  const int old = FCol;
  FCol = Value;
  NormalizeCol(false, old < Value ? +1 : -1);
  if (ruler) DrawRulerMark(FCol);
}

void TEditor::SetRow(int Value) {
  const int count = RowCount();
  if (Value == FRow && FRow != count) return;
  auto underline = UnderlineHidden(*this);
  FRow = FRows->ClampCaretRow(TDisplayRow(Value)).Value();
  const int old = FCol;
  NormalizeCol(true, -1);
  if (FRuler->Visible() && FCol != old) {
    EraseRulerMark(old);
    DrawRulerMark(FCol);
  }
}

void TEditor::NormalizeCol(bool RowChanged, int Direction) {
  const TRowCells cells = CellsOf(FRow);
  // The rules below read the cells: the width from the map they use.
  const int width = static_cast<int>(cells.Map().size());
  // A vertical move remembers the column it had to change, once.
  auto remember = [this, RowChanged](int Column) {
    if (RowChanged) FCaretState.Remember(Column);
  };
  if (!RowChanged)
    FCaretState.Forget();
  else if (FCaretState.ColKept())
    FCol = FCaretState.KeptCol();
  if (!FCaret->FreeCaret && FCol > width) {
    if (FCaret->KeepCaret) remember(LeftButtonHeld() ? width : FCol);
    FCol = width;
  }
  // Off the right half of a character and a tab's fillers, in the move's direction.
  const int stepped = cells.StepOff(TColumn(FCol), Direction, FCaret->InTab).Value();
  if (stepped != FCol) {
    remember(FCol);
    FCol = stepped;
  }
  if (FRows->WordWrap() && FCol >= width) {
    remember(FCol);
    const int wrapByte = FRows->WrapOption().WrapByte();
    if (RowEnd(FRow) == ekWrapped)
      // The end of a wrapped row is the start of the next one.
      FCol = std::max(0, width - 1);
    else if (FCol >= wrapByte)
      FCol = std::max(width, wrapByte - 1);
    FCol = cells.CharStart(TColumn(FCol), FCaret->InTab).Value();
  }
  if (!FCaretState.UpdateLocked) UpdateCaret();
}

void TEditor::SetRowCol(int ARow, int ACol) {
  if (ARow == FRow && ACol == FCol) return;
  const bool locked = FCaretState.UpdateLocked;
  FCaretState.UpdateLocked = true;
  TFinally unlock([this, locked] {
    FCaretState.UpdateLocked = locked;
    if (!locked) UpdateCaret();
  });
  SetRow(ARow);
  // A point inside a character or a tab stands for its start.
  SetCol(CellsOf(FRow).CharStart(TColumn(ACol), FCaret->InTab).Value());
}

void TEditor::CaretFromOffset(int StartRow, int Offset) {
  const TOffsetPlace place = FRows->PlaceOfOffset(TDisplayRow(StartRow), TCharOffset(Offset));
  SetRow(place.Row.Value());
  SetCol(CellsOf(FRow).ToColumn(place.Index).Value());
}

}  // namespace tarn
