// How an item of our menus appears in a Windows menu: its caption with the
// shortcut's text after a tab, and its enabled and checked states. Shared by
// the window's main menu and the popup menus.
#pragma once

#include <windows.h>

#include <string>

#include "platform/window/menu_item.h"
#include "platform/window/shortcut.h"

namespace tarn {

inline std::string MenuItemText(const TMenuItem& Item) {
  std::string text = Item.Caption();
  const std::string keys = ShortCutToText(Item.ShortCut());
  if (!keys.empty()) text += "\t" + keys;
  return text;
}

inline UINT MenuItemFlags(const TMenuItem& Item) {
  return MF_STRING | (Item.Enabled() ? MF_ENABLED : MF_GRAYED) |
         (Item.Checked() ? MF_CHECKED : MF_UNCHECKED);
}

}  // namespace tarn
