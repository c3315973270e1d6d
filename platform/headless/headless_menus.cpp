/*
 * Plays a popup menu from a queued choice instead of a user. Popup takes the oldest choice, walks
 * its steps down the visible items, records what each level showed, and clicks the item reached
 * once the record is stored. Submenu items are clicked on the way, so their handlers can still
 * change what the next level shows.
 */
#include "platform/headless/headless_menus.h"

#include <algorithm>

#include "platform/headless/headless_platform.h"
#include "platform/portable/exceptions.h"
#include "platform/window/menu_item.h"
#include "platform/window/popup_menu.h"

namespace tarn {
namespace {

// The visible sub-items of an item, in order: what the system shows.
std::vector<TMenuItem*> ShownItems(const TMenuItem& Parent) {
  std::vector<TMenuItem*> shown;
  for (int i = 0; i < Parent.Count(); ++i)
    if (Parent.Items(i)->Visible()) shown.push_back(Parent.Items(i));
  return shown;
}

std::vector<TShownMenuItem> Record(const std::vector<TMenuItem*>& Items) {
  std::vector<TShownMenuItem> records;
  for (const TMenuItem* item : Items) {
    TShownMenuItem r;
    r.Caption = item->Caption();
    r.Separator = item->IsLine();
    // A separator keeps the defaults of the other fields, so it is recorded as neither enabled nor
    // checked.
    if (!r.Separator) {
      r.ShortCutText = ShortCutToText(item->ShortCut());
      r.Enabled = item->Enabled();
      r.Checked = item->Checked();
      r.Submenu = item->Count() > 0;
    }
    records.push_back(std::move(r));
  }
  return records;
}

// The shown item a step picks; null when it picks none.
TMenuItem* Pick(const std::vector<TMenuItem*>& Shown, const TMenuStep& Step) {
  // Key 0 marks a step by position; ChooseKeys queues its steps with index -1 and a key instead.
  if (Step.Key == 0)
    return Step.Index >= 0 && Step.Index < static_cast<int>(Shown.size()) ? Shown[Step.Index]
                                                                          : nullptr;
  const char key = Step.Key >= 'a' && Step.Key <= 'z' ? char(Step.Key - 'a' + 'A') : Step.Key;
  for (TMenuItem* item : Shown)
    if (!item->IsLine() && Mnemonic(item->Caption()) == key) return item;
  return nullptr;
}

}  // namespace

std::unique_ptr<TMenuHandle> THeadlessPlatform::NewPopupMenuHandle(TPopupMenu& Menu) {
  return std::make_unique<THeadlessPopupMenu>(FMenus, Menu);
}

void THeadlessMenus::ChooseItem(std::vector<int> Path) {
  std::vector<TMenuStep> steps;
  for (int index : Path) steps.push_back({index, 0});
  // An empty path still uses up one opening, just as Dismiss does.
  FChoices.push_back(std::move(steps));
}

void THeadlessMenus::ChooseKeys(const std::string& Keys) {
  std::vector<TMenuStep> steps;
  for (char key : Keys) steps.push_back({-1, key});
  FChoices.push_back(std::move(steps));
}

const TMenuOpening& THeadlessMenus::LastOpening() const {
  if (FOpenings.empty()) throw EInvalidOperation("No menu has opened");
  return FOpenings.back();
}

void THeadlessMenus::Popup(TPopupMenu& Menu, TPoint At) {
  std::vector<TMenuStep> steps;
  if (!FChoices.empty()) {
    // The choice leaves the queue before any handler runs, so a menu opened from within a handler
    // takes the next choice, not this one.
    steps = std::move(FChoices.front());
    FChoices.pop_front();
  }
  TMenuOpening opening;
  opening.Menu = &Menu;
  opening.At = At;
  std::vector<TMenuItem*> shown = ShownItems(Menu.Items());
  opening.Items = Record(shown);
  // level and shown describe the same menu in the same order, so a position in one is valid in the
  // other. Both must move down together.
  std::vector<TShownMenuItem>* level = &opening.Items;
  TMenuItem* chosen = nullptr;
  // The path {2, 0} opens the third shown item as a submenu and picks its first shown item. If the
  // steps end on a submenu, nothing is chosen.
  for (const TMenuStep& step : steps) {
    TMenuItem* item = Pick(shown, step);
    if (!item || item->IsLine() || !item->Enabled()) break;
    if (item->Count() == 0) {
      chosen = item;
      break;
    }
    // A submenu opens: its opening handler first, then its items show.
    TShownMenuItem& record = (*level)[static_cast<std::size_t>(
        std::find(shown.begin(), shown.end(), item) - shown.begin())];
    item->Click();
    shown = ShownItems(*item);
    record.Items = Record(shown);
    level = &record.Items;
  }
  // From here the choice is carried as a command number, with 0 for no choice.
  const uint16_t command = chosen ? chosen->Command() : 0;
  if (chosen) opening.Clicked = chosen->Caption();
  FOpenings.push_back(std::move(opening));
  // Last, as the system's WM_COMMAND: the click may destroy the menu.
  if (TMenuItem* item = TMenuItem::FromCommand(command)) item->Click();
}

}  // namespace tarn
