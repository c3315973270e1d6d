#include "editor/control/input/editor_popup_menu.h"

#include "editor/control/editor.h"
#include "platform/window/shortcut.h"

namespace tarn {

void TEditorPopupMenu::Build(TEditor* Editor) {
  FEditor = Editor;
  CreateItems();
  OnPopup = [this](TObject* Sender) { PopupHandler(Sender); };
}

TMenuItem* TEditorPopupMenu::AddItem(const std::string& Caption, const std::string& ShortCut,
                                     TNotifyEvent OnClick) {
  auto item = std::make_unique<TMenuItem>();
  item->SetCaption(Caption);
  item->SetShortCut(ShortCut.empty() ? scNone : TextToShortCut(ShortCut));
  item->SetEnabled(false);
  item->OnClick = std::move(OnClick);
  return Items().Add(std::move(item));
}

void TEditorPopupMenu::CreateItems() {
  FUndo = AddItem("元に戻す(&U)", "Ctrl+Z", [this](TObject* Sender) { UndoClick(Sender); });
  // Redo is Ctrl+A, not Ctrl+Y, as users of the editor know it.
  FRedo = AddItem("やり直し(&R)", "Ctrl+A", [this](TObject* Sender) { RedoClick(Sender); });
}

void TEditorPopupMenu::PopupHandler(TObject*) {
  if (!FEditor) return;
  const bool writable = !FEditor->ReadOnly();
  if (FUndo) FUndo->SetEnabled(FEditor->CanUndo() && writable);
  if (FRedo) FRedo->SetEnabled(FEditor->CanRedo() && writable);
}

void TEditorPopupMenu::UndoClick(TObject*) {
  if (FEditor) FEditor->Undo();
}

void TEditorPopupMenu::RedoClick(TObject*) {
  if (FEditor) FEditor->Redo();
}

}  // namespace tarn
