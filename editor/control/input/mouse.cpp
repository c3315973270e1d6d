// TEditor: the left button placing the caret. A press puts the caret at the
// cell boundary nearest to the pointer (a press inside a double-byte
// character or a tab lands on its start); moving with the button held
// follows the pointer, and one row above the text area when the pointer is
// above it, so that dragging outside the window scrolls one step per move;
// moving without a button picks the cursor of the place. Any button press
// takes the focus. The selection that a press anchors and
// a move extends, row selection from the left margin and dragging the
// selection belong to the selection piece and join here.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

void TEditor::HandleLeftButtonDown(TMessage& Message) {
  Press(LoSigned(static_cast<std::uintptr_t>(Message.LParam)),
        HiSigned(static_cast<std::uintptr_t>(Message.LParam)), (Message.WParam & MK_SHIFT) != 0);
  HandleButtonPress(Message);  // OnMouseDown, the capture, the focus
}

void TEditor::Press(int X, int Y, bool Shift) {
  int col = 0;
  int row = 0;
  if (Shift) {
    // Shift extends the selection from the old caret to the press (the
    // selection piece: StartSelection before, UpdateSelection after).
    PosToRowCol(X, Y, true, col, row);
    SetRowCol(row, col);
    return;
  }
  FMouseDownX = X;
  FMouseDownY = Y;
  // A press inside a selection that can be moved keeps it and may start
  // dragging it (the selection piece); a press in the left margin with
  // Caret.RowSelect selects the row (the same). Otherwise:
  PosToRowCol(X, Y, true, col, row);
  auto caret = CaretHidden(*this);
  SetRowCol(row, col);
  // The anchor of a selection goes down here (the selection piece).
}

void TEditor::HandleMouseMove(TMessage& Message) {
  const int x = LoSigned(static_cast<std::uintptr_t>(Message.LParam));
  const int y = HiSigned(static_cast<std::uintptr_t>(Message.LParam));
  if (LeftButtonHeld()) {
    int col = 0;
    int row = 0;
    PosToRowCol(x, y, true, col, row);
    // Above the text (over the ruler or outside the window): the row above,
    // which scrolls the text down a row while the caret is on the top row.
    if (y < TextTop()) row = std::max(0, row - 1);
    SetRowCol(row, col);
    // The selection follows the caret here, once the pointer is ColWidth
    // div 2 away from the press (the selection piece).
  } else if (FSelection.Drag() == TSelectionDrag::None) {
    // No button: the cursor of the place (over a selection that can be
    // dragged, kind 2, with the selection piece).
    SetCursorKind(x < TextLeft() ? 1 : 0);
  }
  TCustomControl::WndProc(Message);  // OnMouseMove
}

void TEditor::SetCursorKind(uint8_t Kind) {
  if (Kind == FCursorKind) return;
  FCursorKind = Kind;
  if (!FCaret->AutoCursor) return;
  const TEditorCursors& cursors = FCaret->Cursors();
  switch (Kind) {
    case 0:
      SetCursor(cursors.DefaultCursor);
      return;
    case 1:
      SetCursor(cursors.LeftMarginCursor);
      return;
    case 2:
      SetCursor(cursors.InSelCursor);
      return;
    // Dragging: shown at once wherever the pointer is, the editor's own
    // cursor kept for after the drop.
    case 3:
      Platform().ApplyCursor(cursors.DragSelCursor);
      return;
    case 4:
      Platform().ApplyCursor(cursors.DragSelCopyCursor);
      return;
    default:
      return;
  }
}

void TEditor::HandleButtonPress(TMessage& Message) {
  const bool nonClient = Message.Msg == WM_NCLBUTTONDOWN || Message.Msg == WM_NCRBUTTONDOWN ||
                         Message.Msg == WM_NCMBUTTONDOWN;
  const bool inClient = !nonClient || Message.WParam == HTCLIENT;
  TCustomControl::WndProc(Message);
  if (inClient && HandleAllocated() && !Focused()) SetFocus();
}

}  // namespace tarn
