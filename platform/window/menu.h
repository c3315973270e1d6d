// A menu: a tree of items under an invisible root item, and the lookup of
// a key among the items' shortcuts. The popup menu (popup_menu.h) and, for
// a window, a main menu derive from it.
#pragma once

#include <memory>

#include "platform/window/control_types.h"
#include "platform/window/menu_item.h"

namespace tarn {

class TMenu : public TObject {
 public:
  TMenu();
  ~TMenu() override;
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  // The root: its sub-items are the menu's items.
  TMenuItem& Items() { return *FItems; }
  const TMenuItem& Items() const { return *FItems; }

  // Tries a key on the menu's shortcuts (Shift, Ctrl and Alt of Shift count).
  // When an item has the key's shortcut, the opening handlers run first (the
  // menu's own, then those of the submenus on the way), so the states are
  // those of this moment; the item is then clicked when it is enabled and
  // available (ShortCutAvailable), and every submenu on the way is enabled
  // and available too. Returns whether it was clicked; a key that clicked
  // nothing is left to the control. The click may destroy the menu.
  bool IsShortCut(uint16_t Key, TShiftState Shift);

 protected:
  // The menu is about to show, or a shortcut is about to be matched.
  virtual void Opening() {}
  // Whether an item can be reached through its shortcut: when it is visible.
  virtual bool ShortCutAvailable(const TMenuItem& Item) const { return Item.Visible(); }

 private:
  std::unique_ptr<TMenuItem> FItems;
};

}  // namespace tarn
