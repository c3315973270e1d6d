// TEditor: WM_KEYDOWN, WM_KEYUP and WM_GETDLGCODE. The key table binds the
// eight caret keys, each with and without Ctrl, with Shift selecting, and
// Delete; auto-repeated vertical moves that leave the view go two rows at a
// time; the composition window waits for the key to be released. Every
// other key is left to the host.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

constexpr LPARAM kRepeatBit = 0x40000000;  // bit 30: the key was already down

}  // namespace

void TEditor::HandleKeyDown(TMessage& Message) {
  // The context menu's shortcuts come before the editor's keys; the click
  // may destroy the editor, so nothing of it is used after one.
  if (MenuShortCut(Message)) {
    Message.Result = 0;
    return;
  }
  // While the selection is dragged Ctrl switches to copying and Escape
  // cancels, before the key's own handling.
  if (Message.Msg == WM_KEYDOWN && FSelection.Dragging()) {
    if (Message.WParam == VK_CONTROL) SelDragCtrl(true);
    if (Message.WParam == VK_ESCAPE) SelDragEscape();
  }
  // OnKeyDown first; a cancelled key arrives here as 0.
  TCustomControl::WndProc(Message);
  if (Message.Msg != WM_KEYDOWN) return;
  FCaretState.KeyRepeating = (Message.LParam & kRepeatBit) != 0;
  const auto key = static_cast<uint16_t>(Message.WParam);
  const TShiftState shift = KeyDataToShiftState(Message.LParam);
  switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      const bool extend = (shift & ssShift) != 0;
      // Shift extends a selection from the caret: the anchor goes down
      // before the move, the selection follows after it. Any other caret
      // key ends the selection.
      if (extend && !Selected()) StartSelection();
      if (!extend && Selected()) CancelSelection();
      MoveByKey(key, (shift & ssCtrl) != 0);
      if (extend) UpdateSelection();
      Message.Result = 0;
      return;
    }
    case VK_DELETE:
      // With a selection it deletes the selection; Shift changes nothing.
      if (!FReadOnly) DeleteEdit();
      Message.Result = 0;
      return;
    default:
      return;  // not the editor's
  }
}

bool TEditor::MoveByKey(uint16_t Key, bool Ctrl) {
  const int d = RepeatStep(Key);
  switch (Key) {
    case VK_PRIOR:
      PageMove(1 - FGeometry.VisibleRows());
      return true;
    case VK_NEXT:
      PageMove(FGeometry.VisibleRows() - 1);
      return true;
    case VK_END:
      if (Ctrl) SetRow(RowCount());
      // On the place after a final line break the row is empty: column 0.
      SetCol(RowWidth(FRow));
      return true;
    case VK_HOME:
      if (Ctrl) SetRow(0);
      SetCol(0);
      return true;
    case VK_LEFT:
    case VK_RIGHT: {
      const int direction = Key == VK_RIGHT ? +1 : -1;
      if (Ctrl) {
        int row = FRow;
        int col = FCol;
        if (WordMove(row, col, direction)) {
          SetRow(row);
          SetCol(col);
        }
        return true;
      }
      if (direction < 0) {
        if (FCol > 0) {
          // Over a double-byte character or a tab by the whole of it.
          SetCol(FCol - 1);
        } else if (FRow > 0 && (FCaret->NextLine || RowEnd(FRow - 1) == ekWrapped)) {
          auto caret = CaretHidden(*this);
          SetRow(FRow - 1);
          SetCol(RowWidth(FRow));
        }
        return true;
      }
      const int old = FCol;
      SetCol(FCol + 1);
      const TEndKind end = RowEnd(FRow);
      if (FCol == old && FRow < RowCount() && end != ekEndOfText &&
          (FCaret->NextLine || end == ekWrapped)) {
        auto caret = CaretHidden(*this);
        SetRow(FRow + 1);
        SetCol(0);
      }
      return true;
    }
    case VK_UP:
      if (FRow <= 0) return true;
      if (!Ctrl) {
        SetRow(FRow - d);
        return true;
      }
      // Scroll without moving the caret, unless it would leave the view.
      SetTopRow(FTopRow - d);
      if (FRow >= FTopRow + FGeometry.VisibleRows()) SetRow(FRow - d);
      return true;
    case VK_DOWN:
      if (!Ctrl) {
        if (RowEnd(FRow) != ekEndOfText) SetRow(FRow + d);
        return true;
      }
      SetTopRow(FTopRow + d);
      if (FRow < FTopRow) SetRow(FRow + d);
      return true;
    default:
      return false;
  }
}

int TEditor::RepeatStep(uint16_t Key) const {
  if (!FCaretState.KeyRepeating) return 1;
  if (Key == VK_UP && FRow == FTopRow) return 2;
  if (Key == VK_DOWN && FRow == FTopRow + FGeometry.VisibleRows() - 1) return 2;
  return 1;
}

void TEditor::PageMove(int Delta) {
  // On the first page PageUp goes to the first row.
  if (FTopRow == 0 && Delta < 0) {
    SetRow(0);
    return;
  }
  // The last row at the top already: nothing further down.
  if (RowEnd(FTopRow) == ekEndOfText && Delta > 0) return;
  auto caret = CaretHidden(*this);
  const int screenRow = FRow - FTopRow;
  SetTopRow(std::max(0, std::min(FTopRow + Delta, RowCount())));
  SetRow(FTopRow + screenRow);
}

void TEditor::HandleKeyUp(TMessage& Message) {
  if (Message.WParam == VK_CONTROL) SelDragCtrl(false);
  TCustomControl::WndProc(Message);  // OnKeyUp
  FCaretState.KeyRepeating = false;
  // The composition window comes to where the repeated moves ended.
  if (FCaretState.MovePending) UpdateImeWindow();
  Message.Result = 0;
}

void TEditor::HandleGetDlgCode(TMessage& Message) {
  TCustomControl::WndProc(Message);
  LRESULT code = Message.Result | DLGC_WANTARROWS | DLGC_WANTCHARS;
  // Without them a dialog or form keeps Tab for the focus and Enter for
  // its default button.
  code = WantTabs ? code | DLGC_WANTTAB : code & ~LRESULT(DLGC_WANTTAB);
  code = WantReturns ? code | DLGC_WANTALLKEYS : code & ~LRESULT(DLGC_WANTALLKEYS);
  Message.Result = code;
}

}  // namespace tarn
