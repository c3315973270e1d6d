// TEditor: the left button placing the caret. A press puts the caret at the
// cell boundary nearest to the pointer (a press inside a double-byte
// character or a tab lands on its start); moving with the button held
// follows the pointer, and one row above the text area when the pointer is
// above it, so that dragging outside the window scrolls one step per move;
// moving without a button picks the cursor of the place. Any button press
// takes the focus. A press anchors a selection that a move extends once
// the pointer has left the press by half a column (Shift+press extends from
// the caret); from the left margin with Caret.RowSelect it selects whole
// rows; inside a selection that can be moved it may start dragging it. A
// lost capture (cancel mode, the focus leaving, another window taking the
// mouse) ends a drag or row selection as Escape does.
#include <algorithm>
#include <cstdlib>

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
    // The selection runs from the caret before the press to the press.
    if (!Selected()) StartSelection();
    PosToRowCol(X, Y, true, col, row);
    SetRowCol(row, col);
    UpdateSelection();
    return;
  }
  FMouseDownX = X;
  FMouseDownY = Y;
  // A press inside a selection that can be moved keeps it; with automatic
  // dragging the drag becomes pending.
  PosToRowCol(X, Y, false, col, row);
  if (CanMoveSelection() && X >= TextLeft() && IsInSelection(row, col)) {
    if (FCaret->SelDragMode == dmAutomatic && SelDragPress(X, Y)) return;
    SetRowCol(row, col);
    return;
  }
  PosToRowCol(X, Y, true, col, row);
  if (X < TextLeft() && FCaret->RowSelect) {
    StartRowSelection(row);
    return;
  }
  auto caret = CaretHidden(*this);
  SetRowCol(row, col);
  // Only the anchor: a click with a tiny movement selects nothing.
  StartSelection();
}

void TEditor::HandleMouseMove(TMessage& Message) {
  const int x = LoSigned(static_cast<std::uintptr_t>(Message.LParam));
  const int y = HiSigned(static_cast<std::uintptr_t>(Message.LParam));
  if (LeftButtonHeld() && FSelection.Drag() == TSelectionDrag::None) {
    int col = 0;
    int row = 0;
    PosToRowCol(x, y, true, col, row);
    // Above the text (over the ruler or outside the window): the row above,
    // which scrolls the text down a row while the caret is on the top row.
    if (y < TextTop()) row = std::max(0, row - 1);
    if (RowSelecting()) {
      ExtendRowSelection(row);
    } else {
      SetRowCol(row, col);
      const int threshold = FGeometry.ColWidth() / 2;
      if (Selected() || std::abs(x - FMouseDownX) >= threshold ||
          std::abs(y - FMouseDownY) >= threshold)
        UpdateSelection();
    }
  } else if (FSelection.Drag() != TSelectionDrag::None) {
    // Pending: starts past the threshold; dragging: the caret at the drop point.
    SelDragMove(x, y, (Message.WParam & MK_CONTROL) != 0);
  } else {
    // No button: the cursor of the place.
    uint8_t kind = 1;
    if (x >= TextLeft()) {
      int col = 0;
      int row = 0;
      PosToRowCol(x, y, true, col, row);
      kind = CanMoveSelection() && IsInSelection(row, col) ? 2 : 0;
    }
    SetCursorKind(kind);
  }
  TCustomControl::WndProc(Message);  // OnMouseMove
}

void TEditor::HandleLeftButtonUp(TMessage& Message) {
  const int x = LoSigned(static_cast<std::uintptr_t>(Message.LParam));
  const int y = HiSigned(static_cast<std::uintptr_t>(Message.LParam));
  // The capture this release gives up is not a lost one.
  FReleasingCapture = true;
  TCustomControl::WndProc(Message);  // OnMouseUp, OnClick, the capture
  if (FSelection.Drag() != TSelectionDrag::None)
    SelDragRelease(x, y, (Message.WParam & MK_CONTROL) != 0);
  else if (RowSelecting())
    EndRowSelection();
  FReleasingCapture = false;
}

void TEditor::EndMouseSelection() {
  // As Escape: a drag cancelled, a pending one too, a row selection ended.
  if (FSelection.Dragging())
    SelDragEscape();
  else if (FSelection.Drag() != TSelectionDrag::None)
    SelDragRelease(-1, -1, false);
  if (RowSelecting()) EndRowSelection();
}

void TEditor::HandleMouseLost(TMessage& Message) {
  if (Message.Msg != WM_CAPTURECHANGED || !FReleasingCapture) EndMouseSelection();
  if (Message.Msg == WM_KILLFOCUS) {
    HandleKillFocus(Message);
    return;
  }
  TCustomControl::WndProc(Message);
}

void TEditor::HandleButtonPress(TMessage& Message) {
  const bool nonClient = Message.Msg == WM_NCLBUTTONDOWN || Message.Msg == WM_NCRBUTTONDOWN ||
                         Message.Msg == WM_NCMBUTTONDOWN;
  const bool inClient = !nonClient || Message.WParam == HTCLIENT;
  TCustomControl::WndProc(Message);
  if (inClient && HandleAllocated() && !Focused()) SetFocus();
}

}  // namespace tarn
