/*
 * Keeps a window's menu bar in step with a tree of menu items. Rebuild makes the bar and Fill
 * walks the items, while Submenu makes a popup on first need and calls Fill for its entries.
 * FSubmenus and FItemsOf map items to handles and back, and HandleMessage uses the second to find
 * the item a system message concerns. Both hold plain pointers, so the items must outlive their
 * entries there.
 */
#include "platform/win32/win32_main_menu.h"

#include <string>

#include "platform/portable/exceptions.h"
#include "platform/win32/win32_menu_items.h"
#include "platform/win32/win32_window.h"
#include "platform/window/platform.h"
#include "platform/window/win_control.h"

namespace tarn {

TMainMenu::TMainMenu() = default;

TMainMenu::~TMainMenu() {
  // The bar is taken off only if the window still exists and still shows this bar, not another one
  // set since.
  if (FWindow && IsWindow(FWindow) && GetMenu(FWindow) == FBar) SetMenu(FWindow, nullptr);
  Destroy();
}

void TMainMenu::Destroy() {
  // Entries were removed, not deleted: every submenu is destroyed here, once.
  if (FBar) {
    while (GetMenuItemCount(FBar) > 0) RemoveMenu(FBar, 0, MF_BYPOSITION);
    DestroyMenu(FBar);
  }
  for (auto& [item, menu] : FSubmenus) {
    while (GetMenuItemCount(menu) > 0) RemoveMenu(menu, 0, MF_BYPOSITION);
    DestroyMenu(menu);
  }
  FBar = nullptr;
  FSubmenus.clear();
  FItemsOf.clear();
}

void TMainMenu::Attach(TWinControl& Form) {
  FWindow = HwndOf(Form);
  if (!FWindow) throw EInvalidOperation("The menu's form has no window");
  Rebuild();
}

void TMainMenu::Rebuild() {
  // The window lets go of the bar before Destroy frees it.
  if (FWindow) SetMenu(FWindow, nullptr);
  Destroy();
  FBar = CreateMenu();
  if (!FBar) throw Exception("Cannot create a menu");
  Fill(FBar, Items());
  if (FWindow) {
    SetMenu(FWindow, FBar);
    DrawMenuBar(FWindow);
  }
}

HMENU TMainMenu::SubmenuOf(const TMenuItem& Item) const {
  auto it = FSubmenus.find(&Item);
  return it == FSubmenus.end() ? nullptr : it->second;
}

HMENU TMainMenu::Submenu(TMenuItem& Item) {
  auto it = FSubmenus.find(&Item);
  // An item keeps its HMENU across refills, so the handle in FItemsOf stays valid.
  if (it != FSubmenus.end()) return it->second;
  HMENU menu = CreatePopupMenu();
  FSubmenus[&Item] = menu;
  FItemsOf[menu] = &Item;
  Fill(menu, Item);
  return menu;
}

void TMainMenu::Fill(HMENU Menu, const TMenuItem& Parent) {
  for (int i = 0; i < Parent.Count(); ++i) {
    TMenuItem* item = Parent.Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      AppendMenuA(Menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const std::string text = MenuItemText(*item);
    const UINT flags = MenuItemFlags(*item);
    // A top item becomes a popup even with no sub-items, so opening it sends WM_INITMENUPOPUP and
    // its handler can add them.
    if (item->Count() > 0 || Menu == FBar) {
      AppendMenuA(Menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(Submenu(*item)), text.c_str());
    } else {
      AppendMenuA(Menu, flags, item->Command(), text.c_str());
    }
  }
}

// RemoveMenu detaches submenus without destroying them, so Fill can append the same handles again.
void TMainMenu::Refill(HMENU Menu, const TMenuItem& Parent) {
  while (GetMenuItemCount(Menu) > 0) RemoveMenu(Menu, 0, MF_BYPOSITION);
  Fill(Menu, Parent);
}

bool TMainMenu::HandleMessage(TMessage& Message) {
  switch (Message.Msg) {
    case WM_INITMENUPOPUP: {
      const HMENU menu = reinterpret_cast<HMENU>(Message.WParam);
      auto it = FItemsOf.find(menu);
      if (it == FItemsOf.end()) return false;
      TMenuItem* item = it->second;
      item->Click();  // the submenu's opening handler
      Refill(menu, *item);
      Message.Result = 0;
      return true;
    }
    case WM_COMMAND:
      // A control's notification has its window in LParam, and an accelerator has 1 in the high
      // word; neither is handled here.
      if (Message.LParam != 0 || HIWORD(Message.WParam) != 0) return false;
      if (TMenuItem* item = TMenuItem::FromCommand(LOWORD(Message.WParam))) {
        Message.Result = 0;
        item->Click();
        return true;
      }
      return false;
    case WM_MENUSELECT: {
      const UINT flags = HIWORD(Message.WParam);
      const HMENU menu = reinterpret_cast<HMENU>(Message.LParam);
      // This pair of values is how Windows reports that the menu has closed.
      if (flags == 0xFFFF && !menu) {
        Platform().SetHint("");
        return true;
      }
      const TMenuItem* item = nullptr;
      if (flags & MF_POPUP) {
        // For an entry with a submenu the low word is its position, not a command number.
        auto it = FItemsOf.find(GetSubMenu(menu, LOWORD(Message.WParam)));
        if (it != FItemsOf.end()) item = it->second;
      } else {
        item = TMenuItem::FromCommand(LOWORD(Message.WParam));
      }
      Platform().SetHint(item ? item->Hint() : "");
      Message.Result = 0;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tarn
