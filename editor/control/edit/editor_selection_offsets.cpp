// TEditor: the selection by character offsets (SelStart, SelLength, as
// search and the edit messages use them), select-all, and whole-row
// selection from the left margin.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"

namespace tarn {

// The selection's start if there is one, else the caret. SetSelStart drops the selection and
// SetSelLength measures from the caret, so a range is set start first, then length.
int TEditor::SelStart() const {
  if (Selected())
    return FRows->OffsetOfRows(TDisplayRow(0), TDisplayRow(FSel.StartRow)).Value() +
           FSel.StartIndex;
  return FRows->OffsetOfRows(TDisplayRow(0), TDisplayRow(FRow)).Value() + CaretIndex();
}

void TEditor::SetSelStart(int Value) {
  CancelSelection();
  if (Value <= 0) {
    SetRow(0);
    SetCol(0);
  } else {
    CaretFromOffset(0, Value);
  }
}

// Value counts from the selection's start, or from the caret without one: at index 3 of its row, a
// Value of 5 puts the caret at offset 8 from that row's start.
void TEditor::SetSelLength(int Value) {
  if (RowCount() == 0) return;
  SetSelectionMode(smNormal);
  if (Value <= 0) {
    if (Selected()) {
      SetRowCol(FSel.Rect.Top, FSel.Rect.Left);
      CancelSelection();
    }
    return;
  }
  // StartSelection anchors at the caret, so the caret has to be back at the old start first.
  if (Selected()) SetRowCol(FSel.Rect.Top, FSel.Rect.Left);
  StartSelection();
  {
    // One caret-moved notification for the whole walk.
    const bool locked = FCaretState.UpdateLocked;
    FCaretState.UpdateLocked = true;
    TFinally unlock([this, locked] {
      // A lock already held on entry stays in force, and UpdateCaret is then not called here.
      FCaretState.UpdateLocked = locked;
      if (!locked) UpdateCaret();
    });
    CaretFromOffset(FRow, CaretIndex() + Value);
  }
  UpdateSelection();
}

void TEditor::SelectAll() {
  auto caret = CaretHidden(*this);
  SetSelStart(0);
  SetSelLength(GetTextLen());
}

void TEditor::StartRowSelection(int ARow) {
  const int count = RowCount();
  if (count == 0) return;
  int a = std::min(ARow, count);
  // With 5 rows, ARow 9 is cut to 5, and to 4 if row 4 ends the text.
  if (a == count && RowEnd(count - 1) == ekEndOfText) a = count - 1;
  if (RowEnd(a) == ekEndOfText || a >= count) {
    // No row follows to carry the caret to, so the anchor goes to the row's end and the caret back
    // to column 0.
    SetRowCol(a, RowWidth(a));
    StartSelection();
    SetRowCol(a, 0);
    UpdateSelection();
    FSel.RowSelAnchor = FSel.RowSelCurrent = a;
    FSel.RowSelOnEndRow = true;
  } else {
    SetRowCol(a, 0);
    StartSelection();
    SetRowCol(a + 1, 0);
    UpdateSelection();
    FSel.RowSelAnchor = a;
    FSel.RowSelCurrent = a + 1;
    FSel.RowSelOnEndRow = false;
  }
  // UpdateSelection is not called after this move, so the selection keeps its extent.
  SetRowCol(a, 0);
  FSel.RowSelecting = true;
}

void TEditor::ExtendRowSelection(int ARow) {
  if (!FSel.RowSelecting) return;
  const int count = RowCount();
  if (count == 0) return;
  int a = std::max(0, std::min(ARow, count));
  if (a == count && RowEnd(count - 1) == ekEndOfText) a = count - 1;
  const int b = FSel.RowSelAnchor;
  if (a < b) {
    // The pointer crossed above the anchor, which moves down a row to keep the pressed row
    // selected: pressed on 4 (current 5) and dragged to 2, the anchor becomes 5 and rows 2 to 4
    // are selected.
    if (b < FSel.RowSelCurrent) {
      FSel.RowSelAnchor = b + 1;
      SetRowCol(b + 1, 0);
      StartSelection();
    }
    SetRowCol(a, 0);
  } else {
    // The reverse crossing moves the anchor back up. A selection begun on the end row is anchored
    // at that row's end and needs no such shift.
    if (FSel.RowSelCurrent < b && !FSel.RowSelOnEndRow) {
      FSel.RowSelAnchor = b - 1;
      SetRowCol(b - 1, 0);
      StartSelection();
    }
    if (RowEnd(a) != ekEndOfText)
      SetRowCol(a + 1, 0);
    else if (FSel.RowSelOnEndRow)
      SetRowCol(a, 0);
    else
      SetRowCol(a, RowWidth(a));
  }
  FSel.RowSelCurrent = FRow;
  UpdateSelection();
}

}  // namespace tarn
