// TEditorPopupMenu: the editor's own context menu, the one it opens unless
// the host gives it another. Its opening handler sets the items' states from
// the editor at that moment, and its shortcuts see the same states, since
// the menu opens (invisibly) before a shortcut is matched. Made with Create,
// so that a descendant's CreateItems and click handlers take part:
//   auto menu = TEditorPopupMenu::Create<TMyMenu>(&editor);
//
// The items, in order: Undo (Ctrl+Z), Redo (Ctrl+A), a line, Cut (Ctrl+X),
// Copy (Ctrl+C), Paste (Ctrl+V), box paste (Ctrl+B), Delete, a line, Select
// all, a line, and the box-selection switch (Ctrl+K) with its check mark.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/window/menu_item.h"
#include "platform/window/popup_menu.h"

namespace tarn {

class TEditor;

class TEditorPopupMenu : public TPopupMenu {
 public:
  template <typename T = TEditorPopupMenu>
  static std::unique_ptr<T> Create(TEditor* Editor) {
    static_assert(std::is_base_of_v<TEditorPopupMenu, T>);
    std::unique_ptr<T> menu(new T(TCreation{}));
    static_cast<TEditorPopupMenu&>(*menu).Build(Editor);
    return menu;
  }

  // The editor it serves; without one the opening handler and the clicks do
  // nothing.
  TEditor* Editor() const { return FEditor; }
  void SetEditor(TEditor* Value) { FEditor = Value; }

  // The items CreateItems made (null for one a descendant left out).
  TMenuItem* UndoItem() const { return FUndo; }
  TMenuItem* RedoItem() const { return FRedo; }
  TMenuItem* CutItem() const { return FCut; }
  TMenuItem* CopyItem() const { return FCopy; }
  TMenuItem* PasteItem() const { return FPaste; }
  TMenuItem* BoxPasteItem() const { return FBoxPaste; }
  TMenuItem* DeleteItem() const { return FDelete; }
  TMenuItem* SelectAllItem() const { return FSelectAll; }
  TMenuItem* BoxModeItem() const { return FBoxMode; }

 protected:
  class TCreation {
    friend class TEditorPopupMenu;
    TCreation() = default;
  };
  explicit TEditorPopupMenu(TCreation) {}

  // The clicks, in the order of the items.
  virtual void UndoClick(TObject* Sender);
  virtual void RedoClick(TObject* Sender);
  virtual void CutClick(TObject* Sender);
  virtual void CopyClick(TObject* Sender);
  virtual void PasteClick(TObject* Sender);
  // The clipboard's text as a rectangle, whether or not it was copied as one.
  virtual void BoxPasteClick(TObject* Sender);
  virtual void DeleteClick(TObject* Sender);
  virtual void SelectAllClick(TObject* Sender);
  // Toggles the check mark, then box selection on with the mark, off without.
  virtual void BoxModeClick(TObject* Sender);
  // The states of the items from the editor, as the menu opens.
  virtual void PopupHandler(TObject* Sender);
  virtual void CreateItems();
  // A new last item: caption (with its "&"), shortcut as text (none when
  // empty), click handler; created disabled until the menu opens.
  TMenuItem* AddItem(const std::string& Caption, const std::string& ShortCut, TNotifyEvent OnClick);
  // A new last separator line.
  TMenuItem* AddLine();

 private:
  void Build(TEditor* Editor);

  TEditor* FEditor = nullptr;
  TMenuItem* FUndo = nullptr;
  TMenuItem* FRedo = nullptr;
  TMenuItem* FCut = nullptr;
  TMenuItem* FCopy = nullptr;
  TMenuItem* FPaste = nullptr;
  TMenuItem* FBoxPaste = nullptr;
  TMenuItem* FDelete = nullptr;
  TMenuItem* FSelectAll = nullptr;
  TMenuItem* FBoxMode = nullptr;
};

}  // namespace tarn
