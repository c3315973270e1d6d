/*
 * Keeps the tree of menu items and the process-wide table that leads from a command number back to
 * its item. The constructor takes a number and the destructor gives it up, so FromCommand finds an
 * item only while it exists. Ownership runs down through FItems, while FParent is a plain back
 * pointer; Insert, Remove, Clear and the destructor have to change the two together. The two free
 * functions at the end read the "&" marks of captions.
 */
#include "platform/window/menu_item.h"

#include <algorithm>
#include <unordered_map>

#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

constexpr uint16_t kFirstCommand = 1;
constexpr uint16_t kLastCommand = 0x7FFF;

// The items that exist, by command number (one GUI thread).
struct TCommandTable {
  std::unordered_map<uint16_t, TMenuItem*> Items;
  uint16_t Next = kFirstCommand;

  // Numbers are handed out in a circle, so a freed one is not reused at once: after 0x7FFF the
  // search starts again at 1 and skips those in use. The size check comes first because the search
  // would never end on a full table.
  uint16_t Allocate(TMenuItem* Item) {
    if (Items.size() >= kLastCommand - kFirstCommand + 1u)
      throw EInvalidOperation("Too many menu items");
    while (Items.count(Next)) Next = Next == kLastCommand ? kFirstCommand : uint16_t(Next + 1);
    const uint16_t command = Next;
    Items.emplace(command, Item);
    Next = Next == kLastCommand ? kFirstCommand : uint16_t(Next + 1);
    return command;
  }
};

TCommandTable& Commands() {
  static TCommandTable table;
  return table;
}

}  // namespace

TMenuItem::TMenuItem() : FCommand(Commands().Allocate(this)) {}

// The parent's list still owns this item when it is deleted directly, so its slot is released
// before the erase; otherwise the unique_ptr would delete the item a second time.
TMenuItem::~TMenuItem() {
  Clear();
  if (FParent) {
    auto& siblings = FParent->FItems;
    for (auto& sibling : siblings)
      if (sibling.get() == this) sibling.release();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), nullptr), siblings.end());
  }
  Commands().Items.erase(FCommand);
}

void TMenuItem::Click() {
  Fire(OnClick, this);
}

int TMenuItem::MenuIndex() const {
  if (!FParent) return -1;
  const auto& siblings = FParent->FItems;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> Item) {
  return Insert(Count(), std::move(Item));
}

TMenuItem* TMenuItem::Insert(int Index, std::unique_ptr<TMenuItem> Item) {
  if (!Item) throw EInvalidOperation("No menu item to insert");
  if (Item->FParent) throw EInvalidOperation("The menu item is already in a menu");
  // Walks from this item up to the root; finding the new item there would close the tree into a
  // ring.
  for (const TMenuItem* p = this; p; p = p->FParent)
    if (p == Item.get()) throw EInvalidOperation("A menu item cannot contain itself");
  // An index equal to Count() is valid and appends.
  if (Index < 0 || Index > Count()) throw EListError("Menu index out of bounds");
  TMenuItem* item = Item.get();
  item->FParent = this;
  FItems.insert(FItems.begin() + Index, std::move(Item));
  return item;
}

std::unique_ptr<TMenuItem> TMenuItem::Remove(TMenuItem* Item) {
  for (auto it = FItems.begin(); it != FItems.end(); ++it)
    if (it->get() == Item) {
      // Moving out leaves a null slot, which the erase then closes.
      std::unique_ptr<TMenuItem> taken = std::move(*it);
      FItems.erase(it);
      taken->FParent = nullptr;
      return taken;
    }
  throw EInvalidOperation("The menu item is not in this menu");
}

void TMenuItem::Clear() {
  // Each item leaves the list by itself as it is destroyed.
  while (!FItems.empty()) {
    std::unique_ptr<TMenuItem> last = std::move(FItems.back());
    FItems.pop_back();
    // Without a parent the destructor skips its search of the list, which no longer holds the
    // item.
    last->FParent = nullptr;
  }
}

// An item is tested before its own sub-items, and those before its next sibling.
TMenuItem* TMenuItem::FindShortCut(TShortCut Value) const {
  if (Value == scNone) return nullptr;
  for (const auto& item : FItems) {
    if (item->FShortCut == Value && !item->IsLine()) return item.get();
    if (TMenuItem* found = item->FindShortCut(Value)) return found;
  }
  return nullptr;
}

bool TMenuItem::HasShortCut(TShortCut Value) const {
  return Value != scNone && ((FShortCut == Value && !IsLine()) || FindShortCut(Value));
}

TMenuItem* TMenuItem::FromCommand(uint16_t Command) {
  const auto& items = Commands().Items;
  auto it = items.find(Command);
  return it == items.end() ? nullptr : it->second;
}

// A pair "&&" is skipped as a whole: in "A && &b" the scan passes the pair and returns 'B'. A
// final lone "&" is never looked at, since a character must follow it.
char Mnemonic(std::string_view Caption) {
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    const char next = Caption[i + 1];
    if (next == '&') {
      ++i;
      continue;
    }
    // The cast comes first because char may be signed; below 0x21 are the space and control
    // characters.
    if (static_cast<unsigned char>(next) >= 0x80 || next < 0x21) return 0;
    return next >= 'a' && next <= 'z' ? static_cast<char>(next - 'a' + 'A') : next;
  }
  return 0;
}

std::string StripHotkey(std::string_view Caption) {
  std::string shown;
  shown.reserve(Caption.size());
  for (std::size_t i = 0; i < Caption.size(); ++i) {
    // "&x" shows x (an "&" for "&&"); a final lone "&" shows nothing.
    if (Caption[i] == '&') {
      if (i + 1 < Caption.size()) shown.push_back(Caption[++i]);
      continue;
    }
    shown.push_back(Caption[i]);
  }
  return shown;
}

}  // namespace tarn
