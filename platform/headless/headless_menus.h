// Popup menus on the headless platform. Each opening is recorded as it
// would show (the visible items after the opening handler: caption,
// shortcut text, separator, enabled and checked states), and is then settled
// by the next choice a test queued, as a user would: an item by its position
// among the shown items, or its mnemonic key, one step per submenu level
// (a submenu's item is clicked as it opens). An opening with no choice left
// is dismissed. As with the system, a separator or a disabled item chosen
// does nothing (the menu closes), and of several items with the same
// mnemonic the first is taken. The chosen item is clicked through its
// command after the record is complete.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/window/geometry.h"
#include "platform/window/menu_handle.h"

namespace tarn {

class TMenuItem;
class TPopupMenu;

struct TShownMenuItem {
  std::string Caption;  // as given, "&" included
  std::string ShortCutText;
  bool Separator = false;
  bool Enabled = false;
  bool Checked = false;
  bool Submenu = false;
  // A submenu's items as they showed when it opened (empty when it did not).
  std::vector<TShownMenuItem> Items;
};

struct TMenuOpening {
  const TPopupMenu* Menu = nullptr;  // which menu opened (for comparison only)
  TPoint At;
  std::vector<TShownMenuItem> Items;
  // The caption of the item clicked; empty when nothing was.
  std::string Clicked;
};

// One step of a choice: a position among the shown items, or a mnemonic key.
struct TMenuStep {
  int Index = -1;
  char Key = 0;
};

class THeadlessMenus {
 public:
  // Queues the choice of the next opening: positions, one per level.
  void ChooseItem(std::vector<int> Path);
  // Queues the choice of the next opening: mnemonic keys, one per level.
  void ChooseKeys(const std::string& Keys);
  // Queues a dismissal (the same as no choice at all).
  void Dismiss() { FChoices.emplace_back(); }
  std::size_t PendingChoices() const { return FChoices.size(); }

  const std::vector<TMenuOpening>& Openings() const { return FOpenings; }
  const TMenuOpening& LastOpening() const;
  void ClearOpenings() { FOpenings.clear(); }

  // The backend's work for TMenuHandle::Popup.
  void Popup(TPopupMenu& Menu, TPoint At);

 private:
  std::deque<std::vector<TMenuStep>> FChoices;
  std::vector<TMenuOpening> FOpenings;
};

class THeadlessPopupMenu : public TMenuHandle {
 public:
  THeadlessPopupMenu(THeadlessMenus& Menus, TPopupMenu& Menu) : FMenus(Menus), FMenu(Menu) {}
  void Popup(TPoint Screen) override { FMenus.Popup(FMenu, Screen); }

 private:
  THeadlessMenus& FMenus;
  TPopupMenu& FMenu;
};

}  // namespace tarn
