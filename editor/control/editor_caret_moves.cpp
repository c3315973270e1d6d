// TEditor: the caret primitives every key, mouse and edit goes through, and
// the column rules they enforce (free caret, kept column, tabs, double-byte
// halves, wrapped row ends).
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"

namespace tarn {
namespace {

char CellAt(const std::string& Map, int Col) {
  return Col >= 0 && Col < static_cast<int>(Map.size()) ? Map[static_cast<size_t>(Col)] : 0;
}

}  // namespace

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
  FRow = std::clamp(Value, 0, count);
  // The place after the last row exists only after a final line break.
  if (FRow == count && count > 0 && FRows->EndKind(count - 1) == ekEndOfText) FRow = count - 1;
  const int old = FCol;
  NormalizeCol(true, -1);
  if (FRuler->Visible() && FCol != old) {
    EraseRulerMark(old);
    DrawRulerMark(FCol);
  }
}

void TEditor::NormalizeCol(bool RowChanged, int Direction) {
  const std::string map = CellMap(FRow);
  const int width = static_cast<int>(map.size());
  // A vertical move remembers the column it had to change, once.
  auto remember = [this, RowChanged](int Column) {
    if (RowChanged && !FColKept) {
      FKeptCol = Column;
      FColKept = true;
    }
  };
  if (!RowChanged)
    FColKept = false;
  else if (FColKept)
    FCol = FKeptCol;
  if (!FCaret->FreeCaret && FCol > width) {
    if (FCaret->KeepCaret) remember(LeftButtonHeld() ? width : FCol);
    FCol = width;
  }
  if (CellAt(map, FCol) == ccRightHalf) {
    remember(FCol);
    FCol += Direction;
  }
  if (!FCaret->InTab && CellAt(map, FCol) == ccTabFill) {
    remember(FCol);
    while (CellAt(map, FCol) == ccTabFill) FCol += Direction;
  }
  if (FRows->WordWrap() && FCol >= width) {
    remember(FCol);
    const int wrapByte = FRows->WrapOption().WrapByte();
    if (RowEnd(FRow) == ekWrapped)
      // The end of a wrapped row is the start of the next one.
      FCol = std::max(0, width - 1);
    else if (FCol >= wrapByte)
      FCol = std::max(width, wrapByte - 1);
    if (CellAt(map, FCol) == ccRightHalf) --FCol;
    if (!FCaret->InTab)
      while (FCol > 0 && CellAt(map, FCol) == ccTabFill) --FCol;
  }
  if (!FCaretUpdateLocked) UpdateCaret();
}

void TEditor::SetRowCol(int ARow, int ACol) {
  if (ARow == FRow && ACol == FCol) return;
  const bool locked = FCaretUpdateLocked;
  FCaretUpdateLocked = true;
  TFinally unlock([this, locked] {
    FCaretUpdateLocked = locked;
    if (!locked) UpdateCaret();
  });
  SetRow(ARow);
  // A point inside a character or a tab stands for its start.
  const std::string map = CellMap(FRow);
  if (CellAt(map, ACol) == ccRightHalf) --ACol;
  if (!FCaret->InTab)
    while (ACol > 0 && CellAt(map, ACol) == ccTabFill) --ACol;
  SetCol(ACol);
}

void TEditor::CaretFromOffset(int StartRow, int Offset) {
  const int count = RowCount();
  for (int i = std::max(0, StartRow); i < count; ++i) {
    const std::string_view text = FRows->RowText(i);
    const TEndKind end = FRows->EndKind(i);
    const int k = static_cast<int>(text.size()) + (end == ekLineBreak   ? 2
                                                   : end == ekEndOfText ? 1
                                                                        : 0);
    if (Offset < k || end == ekEndOfText) {
      SetRow(i);
      SetCol(std::min(IndexToCol(FRow, std::max(0, Offset)), RowWidth(FRow)));
      return;
    }
    Offset -= k;
  }
  SetRow(count);
  SetCol(RowWidth(FRow));
}

}  // namespace tarn
