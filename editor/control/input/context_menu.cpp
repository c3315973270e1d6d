// TEditor: the context menu. WM_CONTEXTMENU opens the editor's PopupMenu at
// the pointer, or, for a request from the keyboard (the point -1, -1), at
// the caret; the menu's shortcuts are tried on every key press before the
// editor's own keys, with the states of that moment (the menu's opening
// handler runs first). The menu's paste items ask the editor's clipboard.
#include "editor/control/editor.h"
#include "editor/control/input/editor_popup_menu.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/finally.h"
#include "platform/portable/messages.h"
#include "platform/window/clipboard.h"
#include "platform/window/popup_menu.h"

namespace tarn {

std::unique_ptr<TPopupMenu> TEditor::CreatePopupMenu() {
  return TEditorPopupMenu::Create(this);
}

bool TEditor::ClipboardHasText() {
  // The opening handler runs for every shortcut: a busy clipboard must not
  // stop Ctrl+Z.
  try {
    return EditorClipboard().HasFormat(CF_TEXT);
  } catch (const Exception&) {
    return false;
  }
}

std::optional<std::string> TEditor::ClipboardText() {
  TClipboard& clipboard = EditorClipboard();
  try {
    clipboard.Open();
  } catch (const Exception&) {
    return std::nullopt;
  }
  TFinally close([&clipboard] { clipboard.Close(); });
  if (!clipboard.HasFormat(CF_TEXT)) return std::nullopt;
  return clipboard.AsText();
}

bool TEditor::MenuShortCut(const TMessage& Message) {
  if (!FPopupMenu) return false;
  return FPopupMenu->IsShortCut(static_cast<uint16_t>(Message.WParam),
                                KeyDataToShiftState(Message.LParam));
}

void TEditor::HandleContextMenu(TMessage& Message) {
  if (!FPopupMenu) {
    TCustomControl::WndProc(Message);  // the parent's menu, as the system does
    return;
  }
  const int x = LoSigned(static_cast<std::uintptr_t>(Message.LParam));
  const int y = HiSigned(static_cast<std::uintptr_t>(Message.LParam));
  TPoint at{x, y};
  if (x == -1 && y == -1) {
    // From the keyboard: below the caret's row, where the menu leaves the
    // caret and its character in sight.
    at = ClientToScreen({TextLeft() + (FCol - FTopCol) * FGeometry.ColWidth(),
                         TextTop() + (FRow - FTopRow + 1) * RowHeight()});
  } else if (!ClientRect().Contains(ScreenToClient(at))) {
    // Over the frame or a scroll bar: the system's own menu.
    TCustomControl::WndProc(Message);
    return;
  }
  Message.Result = 0;
  // The chosen item's click may destroy the editor: nothing after it.
  FPopupMenu->Popup(at.X, at.Y);
}

}  // namespace tarn
