// TEditor: dragging the selection with the mouse: a press inside it, the
// move past a threshold that starts the drag, the caret following the
// pointer, and the drop or cancel. The drag cursors are the cursor kinds 3
// and 4, shown at once; the program-wide screen cursor is left alone, since
// it would stay set after the drag.
#include <cstdlib>

#include "editor/control/editor.h"
#include "platform/window/platform.h"

namespace tarn {

void TEditor::ShowDragCursor(int Kind) {
  SetCursorKind(static_cast<uint8_t>(Kind));
  // Back from a drag the default cursor shows at once, not at the next move.
  if (Kind == 0 && FCaret->AutoCursor) Platform().ApplyCursor(FCaret->Cursors().DefaultCursor);
}

void TEditor::EndSelDrag() {
  FSelection.Release();
  if (MouseCapture()) SetMouseCapture(false);
}

bool TEditor::SelDragPress(int X, int Y) {
  if (!CanMoveSelection() || X < TextLeft()) return false;
  int col = 0, row = 0;
  PosToRowCol(X, Y, true, col, row);
  if (!IsInSelection(row, col)) return false;
  // The caret goes to the press; the selection stays.
  SetRowCol(row, col);
  if (FCaret->SelDragMode != dmAutomatic) return false;
  FSelection.Press();
  FSelDragFrom = {X, Y};
  SetMouseCapture(true);
  return true;
}

void TEditor::SelDragMove(int X, int Y, bool Ctrl) {
  if (FSelection.Drag() == TSelectionDrag::Pressed) {
    const int threshold = FGeometry.ColWidth() / 2;
    if (std::abs(X - FSelDragFrom.X) < threshold && std::abs(Y - FSelDragFrom.Y) < threshold)
      return;
    FSelection.StartDrag();
    ShowDragCursor(Ctrl ? 4 : 3);
    return;
  }
  if (!FSelection.Dragging()) return;
  int col = 0, row = 0;
  PosToRowCol(X, Y, true, col, row);
  // Above the text area: the row above the one under the pointer.
  if (Y < TextTop()) --row;
  SetRowCol(row < 0 ? 0 : row, col);
}

void TEditor::SelDragRelease(int X, int Y, bool Ctrl) {
  if (FSelection.Drag() == TSelectionDrag::None) return;
  const bool dragging = FSelection.Dragging();
  EndSelDrag();
  ShowDragCursor(0);
  if (!dragging) {
    CancelSelection();
    return;
  }
  const bool outside = X < 0 || Y < 0 || X >= ClientWidth() || Y >= ClientHeight();
  if (outside || IsInSelection(FRow, FCol))
    CancelSelection();
  else if (Ctrl)
    CopySelectionTo(FRow, FCol);
  else
    MoveSelectionTo(FRow, FCol);
}

void TEditor::SelDragCtrl(bool Down) {
  if (FSelection.Dragging()) ShowDragCursor(Down ? 4 : 3);
}

void TEditor::SelDragEscape() {
  if (!FSelection.Dragging()) return;
  EndSelDrag();
  ShowDragCursor(0);
  CancelSelection();
}

}  // namespace tarn
