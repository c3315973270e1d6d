// TEditorPopupMenu: the editor's own context menu, the one it opens unless
// the host gives it another. Its opening handler sets the items' states from
// the editor at that moment, and its shortcuts see the same states, since
// the menu opens (invisibly) before a shortcut is matched. Made with Create,
// so that a descendant's CreateItems and click handlers take part:
//   auto menu = TEditorPopupMenu::Create<TMyMenu>(&editor);
//
// The items so far are those whose operations the editor has: Undo
// (Ctrl+Z) and Redo (Ctrl+A). The clipboard, delete, select-all and box
// items follow them in CreateItems as the editor gains those operations.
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

  // The editor it serves; without one the opening handler does nothing.
  TEditor* Editor() const { return FEditor; }
  void SetEditor(TEditor* Value) { FEditor = Value; }
  TMenuItem* UndoItem() const { return FUndo; }
  TMenuItem* RedoItem() const { return FRedo; }

 protected:
  class TCreation {
    friend class TEditorPopupMenu;
    TCreation() = default;
  };
  explicit TEditorPopupMenu(TCreation) {}

  virtual void UndoClick(TObject* Sender);
  virtual void RedoClick(TObject* Sender);
  // The states of the items from the editor, as the menu opens.
  virtual void PopupHandler(TObject* Sender);
  virtual void CreateItems();
  // A new last item: caption (with its "&"), shortcut as text (none when
  // empty), click handler; created disabled until the menu opens.
  TMenuItem* AddItem(const std::string& Caption, const std::string& ShortCut, TNotifyEvent OnClick);

 private:
  void Build(TEditor* Editor);

  TEditor* FEditor = nullptr;
  TMenuItem* FUndo = nullptr;
  TMenuItem* FRedo = nullptr;
};

}  // namespace tarn
