// TEditor: the mouse cursor by what lies under the pointer. Kinds 0-2 (text,
// left margin, a selection that can be dragged) become the editor's own
// cursor, which the platform shows over the client area; the drag kinds 3
// and 4 are shown at once wherever the pointer is and again on every
// WM_SETCURSOR while the drag lasts, so that nothing in between puts the
// editor's own cursor back. The program-wide screen cursor is never used:
// it would stay set after the drag. The editor's own cursors (the left
// margin's right arrow and the drag-copy arrow) are program slots filled
// once from the program's cursor resources.
#include "editor/control/editor.h"
#include "platform/portable/messages.h"
#include "platform/window/cursor_table.h"
#include "platform/window/platform.h"

namespace tarn {

TEditor::TCursorSlots TEditor::RegisterCursors() {
  // Once per installed platform (tests install several): a table that has
  // them already keeps its slots. Without a platform there is no table yet.
  if (!TPlatform::Installed()) return {};
  TCursorTable& table = Platform().CursorTable();
  TCursorSlots slots{table.SlotOf("RightArrow"), table.SlotOf("DragSelCopy")};
  if (slots.RightArrow == 0) {
    const int free = FirstFreeCursorIndex(table);
    if (free > 0) {
      slots.RightArrow = static_cast<TCursor>(free);
      table.LoadResource(slots.RightArrow, "RightArrow");
    }
  }
  if (slots.DragSelCopy == 0) {
    const int free = FirstFreeCursorIndex(table);
    if (free > 0) {
      slots.DragSelCopy = static_cast<TCursor>(free);
      table.LoadResource(slots.DragSelCopy, "DragSelCopy");
    }
  }
  return slots;
}

TCursor TEditor::DragCursor() const {
  const TEditorCursors& cursors = FCaret->Cursors();
  return FCursorKind == 4 ? cursors.DragSelCopyCursor : cursors.DragSelCursor;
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
    case 3:
    case 4:
      Platform().ApplyCursor(DragCursor());
      return;
    default:
      return;
  }
}

void TEditor::HandleSetCursorMessage(TMessage& Message) {
  const bool dragCursor =
      FSelection.Dragging() && FCaret->AutoCursor && (FCursorKind == 3 || FCursorKind == 4);
  if (!dragCursor) {
    TCustomControl::WndProc(Message);
    return;
  }
  Platform().ApplyCursor(DragCursor());
  Message.Result = 1;  // shown: the system looks no further
}

}  // namespace tarn
