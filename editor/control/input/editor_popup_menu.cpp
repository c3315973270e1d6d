/*
 * Builds the editor's context menu once, then works out afresh which items are usable each time it
 * opens. The item pointers kept while building are what the opening handler later goes through,
 * and it skips those that are null. Clicks go straight to the editor's own operations; just the
 * box items do some work here, one fetching the clipboard's text and the other turning a check
 * mark into a selection mode.
 */
#include "editor/control/input/editor_popup_menu.h"

#include "editor/control/editor.h"
#include "platform/window/shortcut.h"

namespace tarn {

void TEditorPopupMenu::Build(TEditor* Editor) {
  // Set before the items are made, so that an overriding CreateItems can already reach the editor.
  FEditor = Editor;
  CreateItems();
  // The handler holds this menu's address, so the menu has to stay where it was created.
  OnPopup = [this](TObject* Sender) { PopupHandler(Sender); };
}

TMenuItem* TEditorPopupMenu::AddItem(const std::string& Caption, const std::string& ShortCut,
                                     TNotifyEvent OnClick) {
  auto item = std::make_unique<TMenuItem>();
  item->SetCaption(Caption);
  item->SetShortCut(ShortCut.empty() ? scNone : TextToShortCut(ShortCut));
  item->SetEnabled(false);
  item->OnClick = std::move(OnClick);
  // The list takes over the item; the pointer handed back is for access and must not be deleted.
  return Items().Add(std::move(item));
}

TMenuItem* TEditorPopupMenu::AddLine() {
  auto item = std::make_unique<TMenuItem>();
  item->SetCaption("-");
  return Items().Add(std::move(item));
}

void TEditorPopupMenu::CreateItems() {
  FUndo = AddItem("元に戻す(&U)", "Ctrl+Z", [this](TObject* Sender) { UndoClick(Sender); });
  // Redo is Ctrl+A, not Ctrl+Y, as users of the editor know it; so select
  // all has no shortcut.
  FRedo = AddItem("やり直し(&R)", "Ctrl+A", [this](TObject* Sender) { RedoClick(Sender); });
  AddLine();
  FCut = AddItem("切り取り(&T)", "Ctrl+X", [this](TObject* Sender) { CutClick(Sender); });
  FCopy = AddItem("コピー(&C)", "Ctrl+C", [this](TObject* Sender) { CopyClick(Sender); });
  FPaste = AddItem("貼り付け(&P)", "Ctrl+V", [this](TObject* Sender) { PasteClick(Sender); });
  FBoxPaste =
      AddItem("Box貼り付け(&B)", "Ctrl+B", [this](TObject* Sender) { BoxPasteClick(Sender); });
  FDelete = AddItem("削除(&D)", "", [this](TObject* Sender) { DeleteClick(Sender); });
  AddLine();
  FSelectAll = AddItem("すべて選択(&A)", "", [this](TObject* Sender) { SelectAllClick(Sender); });
  AddLine();
  FBoxMode =
      AddItem("Box選択モード(&K)", "Ctrl+K", [this](TObject* Sender) { BoxModeClick(Sender); });
  FBoxMode->SetEnabled(true);  // the switch is always there
}

void TEditorPopupMenu::PopupHandler(TObject*) {
  if (!FEditor) return;
  TEditor& editor = *FEditor;
  // Read-only turns off whatever changes the text, while copying, select all and the box switch
  // stay available.
  const bool writable = !editor.ReadOnly();
  // Selected first: a selection's length is counted by building its text.
  const bool selected = editor.Selected() && editor.SelLength() > 0;
  // The clipboard is asked only when the answer counts.
  const bool text = writable && (FPaste || FBoxPaste) && editor.ClipboardHasText();
  if (FUndo) FUndo->SetEnabled(writable && editor.CanUndo());
  if (FRedo) FRedo->SetEnabled(writable && editor.CanRedo());
  if (FCut) FCut->SetEnabled(writable && selected);
  if (FCopy) FCopy->SetEnabled(selected);
  if (FPaste) FPaste->SetEnabled(text);
  if (FBoxPaste) FBoxPaste->SetEnabled(text);
  if (FDelete) FDelete->SetEnabled(writable && selected);
  if (FSelectAll) FSelectAll->SetEnabled(editor.GetTextLen() > 0);
  if (FBoxMode) {
    FBoxMode->SetEnabled(true);
    // Taken from the editor, since the mode can also change without this menu; BoxModeClick
    // toggles from this mark.
    FBoxMode->SetChecked(editor.SelectionMode() == smBox);
  }
}

void TEditorPopupMenu::UndoClick(TObject*) {
  if (FEditor) FEditor->Undo();
}

void TEditorPopupMenu::RedoClick(TObject*) {
  if (FEditor) FEditor->Redo();
}

void TEditorPopupMenu::CutClick(TObject*) {
  if (FEditor) FEditor->CutToClipboard();
}

void TEditorPopupMenu::CopyClick(TObject*) {
  if (FEditor) FEditor->CopyToClipboard();
}

void TEditorPopupMenu::PasteClick(TObject*) {
  if (FEditor) FEditor->PasteFromClipboard();
}

void TEditorPopupMenu::BoxPasteClick(TObject*) {
  if (!FEditor) return;
  // No text (or a clipboard another program holds): nothing, as a paste.
  if (const auto text = FEditor->ClipboardText()) FEditor->InsertBox(*text);
}

void TEditorPopupMenu::DeleteClick(TObject*) {
  if (FEditor) FEditor->DeleteSelection();
}

void TEditorPopupMenu::SelectAllClick(TObject*) {
  if (FEditor) FEditor->SelectAll();
}

void TEditorPopupMenu::BoxModeClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  // A null sender, or one that is not a menu item, falls back to the menu's own switch.
  if (!item) item = FBoxMode;
  if (!item) return;
  item->SetChecked(!item->Checked());
  // Reads the mark after the flip: an unchecked item becomes checked and so selects smBox.
  if (FEditor) FEditor->SetSelectionMode(item->Checked() ? smBox : smNormal);
}

}  // namespace tarn
