// A window's menu bar: a TMenu whose top items are the bar's entries,
// shown as a persistent system menu (one HMENU per submenu, made once).
// The form hands it the menu messages (HandleMessage):
//   - WM_INITMENUPOPUP: the submenu's item is clicked (its opening handler),
//     then the submenu's entries are rebuilt from the items' states
//     (captions, shortcut texts, enabled, checked; hidden items left out);
//   - WM_COMMAND from a menu: the item with the command number is clicked;
//   - WM_MENUSELECT: the highlighted item's hint becomes the application's
//     hint (TPlatform::SetHint), and an empty one when the menu closes.
// Every item's shortcut works through IsShortCut, a hidden item's too.
#pragma once

#include <windows.h>

#include <map>

#include "platform/window/menu.h"
#include "platform/window/message.h"

namespace tarn {

class TWinControl;

class TMainMenu : public TMenu {
 public:
  TMainMenu();
  ~TMainMenu() override;

  // Builds the bar from the items and gives it to the form's window.
  void Attach(TWinControl& Form);
  // Builds the bar again after items were added or removed.
  void Rebuild();
  HMENU Handle() const { return FBar; }
  // The submenu of an item while the bar exists, else null.
  HMENU SubmenuOf(const TMenuItem& Item) const;

  // True when the message was a menu message of this menu (handled).
  bool HandleMessage(TMessage& Message);

 protected:
  // Hidden items exist for their shortcuts.
  bool ShortCutAvailable(const TMenuItem&) const override { return true; }

 private:
  void Fill(HMENU Menu, const TMenuItem& Parent);
  void Refill(HMENU Menu, const TMenuItem& Parent);
  HMENU Submenu(TMenuItem& Item);
  void Destroy();

  HWND FWindow = nullptr;
  HMENU FBar = nullptr;
  std::map<const TMenuItem*, HMENU> FSubmenus;
  std::map<HMENU, TMenuItem*> FItemsOf;
};

}  // namespace tarn
