/*
 * Keeps items in a vector that owns them, while each item holds a plain pointer back to its
 * collection. An item stores no index: it searches the vector for itself, and moves by rotating
 * the part between its old and new place. Changes end in Changed, which stays silent while
 * FUpdateCount is above zero, so Insert, Clear and Assign can combine several steps into one
 * report.
 */
#include "platform/portable/collection.h"

#include <algorithm>

#include "platform/portable/exceptions.h"

namespace tarn {

namespace {

[[noreturn]] void IndexError(int Index) {
  throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

}  // namespace

int TCollectionItem::Index() const {
  return FCollection ? FCollection->IndexOf(this) : -1;
}

void TCollectionItem::SetIndex(int Value) {
  int current = Index();
  // An item without a collection, or already in place, returns before Value is checked and reports
  // nothing.
  if (current < 0 || current == Value) return;
  auto& items = FCollection->FItems;
  FCollection->CheckIndex(Value, static_cast<int>(items.size()));
  auto from = items.begin() + current;
  auto to = items.begin() + Value;
  // Rotation shifts the items between and keeps their order: moving A from 0 to 2 in A B C D gives
  // B C A D.
  if (current < Value)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
  Changed(true);
}

void TCollectionItem::Changed(bool AllItems) {
  if (FCollection) FCollection->Changed(AllItems ? nullptr : this);
}

TCollection::~TCollection() {
  // Owners are being torn down too: no change reports from here on.
  FUpdateCount = 1;
  // Items are detached first, so their destructors see no collection.
  for (auto& item : FItems) item->FCollection = nullptr;
  FItems.clear();
}

TCollectionItem* TCollection::Add() {
  std::unique_ptr<TCollectionItem> item = FItemClass();
  item->FCollection = this;
  FItems.push_back(std::move(item));
  TCollectionItem* added = FItems.back().get();
  Changed(nullptr);
  return added;
}

TCollectionItem* TCollection::Insert(int Index) {
  // Checked first so a bad index adds nothing.
  CheckIndex(Index, Count() + 1);
  // Added and moved under one report; an Add that refuses reports nothing.
  ++FUpdateCount;
  TCollectionItem* item;
  try {
    item = Add();
  } catch (...) {
    // The count is lowered directly because EndUpdate would also report a change.
    --FUpdateCount;
    throw;
  }
  item->SetIndex(Index);
  EndUpdate();
  return item;
}

void TCollection::Delete(int Index) {
  CheckIndex(Index, Count());
  // The item leaves the vector before it is destroyed, so its destructor cannot find itself in the
  // list, and the report comes after both.
  std::unique_ptr<TCollectionItem> item = std::move(FItems[Index]);
  FItems.erase(FItems.begin() + Index);
  item->FCollection = nullptr;
  item.reset();
  Changed(nullptr);
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  TCollectionUpdateGuard guard(*this);
  while (!FItems.empty()) Delete(Count() - 1);
}

TCollectionItem* TCollection::Items(int Index) const {
  CheckIndex(Index, Count());
  return FItems[Index].get();
}

void TCollection::SetItems(int Index, const TCollectionItem* Value) {
  Items(Index)->Assign(Value);
}

void TCollection::EndUpdate() {
  --FUpdateCount;
  Changed(nullptr);
}

void TCollection::Assign(const TPersistent* Source) {
  // Clearing first would empty the source too.
  if (Source == this) return;
  // The cast also yields null for a null Source, which then goes to the inherited Assign.
  if (auto* source = dynamic_cast<const TCollection*>(Source)) {
    TCollectionUpdateGuard guard(*this);
    Clear();
    for (int i = 0; i < source->Count(); ++i) Add()->Assign(source->Items(i));
    return;
  }
  TPersistent::Assign(Source);
}

void TCollection::CheckIndex(int Index, int Count) const {
  if (Index < 0 || Index >= Count) IndexError(Index);
}

int TCollection::IndexOf(const TCollectionItem* Item) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == Item) return static_cast<int>(i);
  return -1;
}

}  // namespace tarn
