/*
 * Keeps untyped pointers in a vector and checks an index before touching it, raising the
 * list-index error shared with the string lists.
 */
#include "platform/portable/pointer_list.h"

#include "platform/portable/string_list.h"

namespace tarn {

void* TList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  return FItems[Index];
}

void TList::SetItems(int Index, void* Item) {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  FItems[Index] = Item;
}

int TList::Add(void* Item) {
  FItems.push_back(Item);
  return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
  // Index may equal Count, which appends: with 3 items, 3 is accepted and 4 raises.
  if (Index < 0 || Index > Count()) ListIndexError(Index);
  FItems.insert(FItems.begin() + Index, Item);
}

void TList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) ListIndexError(Index);
  FItems.erase(FItems.begin() + Index);
}

void TList::Clear() {
  FItems.clear();
}

int TList::IndexOf(const void* Item) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[i] == Item) return i;
  return -1;
}

int TList::Remove(const void* Item) {
  int index = IndexOf(Item);
  // Goes through the virtual Delete, so a descendant that frees its items there also handles
  // Remove.
  if (index >= 0) Delete(index);
  return index;
}

}  // namespace tarn
