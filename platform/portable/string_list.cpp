/*
 * Compares ANSI strings without regard to letter case and builds two list layers on that. TStrings
 * composes its bulk operations from virtual primitives; TStringList keeps string and object pairs
 * in a vector. A notifying edit runs Changing, the vector change, the positional hook if items
 * moved, then Changed, and both events stay silent while an update bracket is open. The lead-byte
 * test is shared by all lists and affects sort order, so install it before sorting: lists already
 * sorted are not sorted again.
 */
#include "platform/portable/string_list.h"

#include <algorithm>
#include <utility>

namespace tarn {
namespace {

bool Cp932LeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The function-local static is set up on first use, so the default test is ready even for calls
// made during static initialization.
TLeadByteTest& LeadByteTest() {
  static TLeadByteTest test = &Cp932LeadByte;
  return test;
}

// Folding to upper case also settles the order against punctuation: 'a' becomes 0x41 and sorts
// before '_' (0x5F).
unsigned char FoldCase(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c;
}

}  // namespace

void ListIndexError(int Index) {
  throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

void SetStringListLeadByteTest(TLeadByteTest Test) {
  LeadByteTest() = Test ? Test : &Cp932LeadByte;
}

int AnsiCompareText(std::string_view S1, std::string_view S2) {
  const TLeadByteTest isLead = LeadByteTest();
  size_t i = 0;
  const size_t n = std::min(S1.size(), S2.size());
  while (i < n) {
    unsigned char a = S1[i], b = S2[i];
    if (isLead(a) || isLead(b)) {
      // A double-byte character on either side: its two bytes compare exactly.
      if (a != b) return a < b ? -1 : 1;
      // Trail bytes can have the values of ASCII letters, so they are not folded: 0x83 0x61
      // against 0x83 0x41 returns 1, where folding would make them equal.
      if (i + 1 < n && S1[i + 1] != S2[i + 1])
        return static_cast<unsigned char>(S1[i + 1]) < static_cast<unsigned char>(S2[i + 1]) ? -1
                                                                                             : 1;
      // This can step one past n when the shorter string ends on a lead byte; the loop then stops
      // and the lengths decide.
      i += 2;
      continue;
    }
    a = FoldCase(a);
    b = FoldCase(b);
    if (a != b) return a < b ? -1 : 1;
    ++i;
  }
  if (S1.size() == S2.size()) return 0;
  // Past the shorter one (possibly in the middle of a pair that both share).
  return S1.size() < S2.size() ? -1 : 1;
}

// ---- TStrings ----

int TStrings::Add(const std::string& S) {
  int index = GetCount();
  Insert(index, S);
  return index;
}

int TStrings::AddObject(const std::string& S, TObject* Object) {
  int index = Add(S);
  PutObject(index, Object);
  return index;
}

// Each item goes through the virtual AddObject, so a sorted destination places it by its own order
// and duplicates rule.
void TStrings::AddStrings(const TStrings& Strings) {
  TStringsUpdateGuard guard(*this);
  for (int i = 0; i < Strings.Count(); ++i) AddObject(Strings.Get(i), Strings.GetObject(i));
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* Object) {
  Insert(Index, S);
  PutObject(Index, Object);
}

int TStrings::IndexOf(const std::string& S) const {
  for (int i = 0; i < GetCount(); ++i)
    if (CompareStrings(Get(i), S) == 0) return i;
  return -1;
}

bool TStrings::Equals(const TStrings& Other) const {
  int n = GetCount();
  if (n != Other.GetCount()) return false;
  for (int i = 0; i < n; ++i)
    if (Get(i) != Other.Get(i)) return false;
  return true;
}

void TStrings::BeginUpdate() {
  // Runs before the count rises, because TStringList's Changing fires only while the count is 0.
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  // Lowered first, so the closing notification sees a count of 0 and gets through.
  --FUpdateCount;
  if (FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TStrings*>(Source)) {
    // Assigning a list to itself would clear what it is about to copy.
    if (source == this) return;
    TStringsUpdateGuard guard(*this);
    Clear();
    AddStrings(*source);
    return;
  }
  TPersistent::Assign(Source);
}

// Measures first, then builds in one allocation: "a" and "bc" reserve 1+2 and 2+2, 7 bytes in all.
std::string TStrings::GetTextStr() const {
  int n = GetCount();
  std::vector<std::string> lines(n);
  size_t size = 0;
  for (int i = 0; i < n; ++i) {
    lines[i] = Get(i);
    size += lines[i].size() + 2;
  }
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TStrings::SetTextStr(const std::string& Value) {
  TStringsUpdateGuard guard(*this);
  Clear();
  // "a", CR LF, CR LF, "b" gives three items, the middle one empty. Add is virtual, so a sorted
  // list reorders the lines.
  ForEachTextLine(Value, [this](std::string_view line) { Add(std::string(line)); });
}

void TStrings::Put(int Index, const std::string& S) {
  // Read before Delete, which drops the object along with its string.
  TObject* object = GetObject(Index);
  Delete(Index);
  InsertObject(Index, S, object);
}

// The base stores no objects: it reports null for any index, and PutObject discards what it is
// given.
TObject* TStrings::GetObject(int) const {
  return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(const std::string& S1, const std::string& S2) const {
  return AnsiCompareText(S1, S2);
}

bool TStrings::AddsDuplicate(TDuplicates Duplicates) {
  switch (Duplicates) {
    case dupIgnore:
      break;
    case dupError:
      throw EListError("String list does not allow duplicates");
    case dupAccept:
      return true;
  }
  return false;
}

// ---- TStringList ----

int TStringList::Add(const std::string& S) {
  return AddObject(S, nullptr);
}

// When Find fails it still sets index to the insertion point: adding "b" to sorted "a", "c"
// inserts at 1. An ignored duplicate returns the existing item's index, and the Object passed in
// is not stored.
int TStringList::AddObject(const std::string& S, TObject* Object) {
  int index;
  if (!FSorted) {
    index = GetCount();
  } else if (Find(S, index) && !AddsDuplicate(FDuplicates)) {
    return index;
  }
  InsertItem(index, S, Object);
  return index;
}

void TStringList::Insert(int Index, const std::string& S) {
  InsertObject(Index, S, nullptr);
}

void TStringList::InsertObject(int Index, const std::string& S, TObject* Object) {
  // A caller's position could break the order that Find's binary search relies on. Sorted adds
  // reach InsertItem directly and so bypass this check.
  if (FSorted) throw EListError("Operation not allowed on sorted string list");
  if (Index < 0 || Index > GetCount()) ListIndexError(Index);
  InsertItem(Index, S, Object);
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  Changing();
  FItems.erase(FItems.begin() + Index);
  ItemsDeleted(Index, 1);
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  Changing();
  FItems.clear();
  ItemsCleared();
  Changed();
}

int TStringList::IndexOf(const std::string& S) const {
  if (!FSorted) return TStrings::IndexOf(S);
  int index;
  return Find(S, index) ? index : -1;
}

bool TStringList::Find(const std::string& S, int& Index) const {
  return FindSorted(
      S, GetCount(), FDuplicates, [this](int i) -> const std::string& { return FItems[i].FString; },
      Index);
}

void TStringList::Sort() {
  if (FItems.size() < 2) return;
  Changing();
  // The order is computed in full before any string is moved out, since the comparison reads the
  // items. "c", "a", "b" gives {1, 2, 0}, which ItemsReordered then receives.
  const std::vector<int> order =
      SortedOrder(GetCount(), [this](int i) -> const std::string& { return FItems[i].FString; });
  std::vector<TStringItem> sorted;
  sorted.reserve(FItems.size());
  for (int i : order) sorted.push_back(std::move(FItems[i]));
  FItems = std::move(sorted);
  ItemsReordered(order);
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (FSorted == Value) return;
  // Sorting comes before the flag, so an exception from Sort leaves the list marked unsorted.
  // Switching sorting off keeps the current order.
  if (Value) Sort();
  FSorted = Value;
}

const std::string& TStringList::StringRef(int Index) const {
  CheckIndex(Index);
  return FItems[Index].FString;
}

std::string TStringList::Get(int Index) const {
  return StringRef(Index);
}

void TStringList::Put(int Index, const std::string& S) {
  if (FSorted) throw EListError("Operation not allowed on sorted string list");
  CheckIndex(Index);
  Changing();
  // Edits in place, so the object stays and no positional hook runs, unlike the base's delete and
  // insert.
  FItems[Index].FString = S;
  Changed();
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index);
  return FItems[Index].FObject;
}

void TStringList::PutObject(int Index, TObject* Object) {
  CheckIndex(Index);
  Changing();
  FItems[Index].FObject = Object;
  Changed();
}

void TStringList::SetUpdateState(bool Updating) {
  if (Updating)
    Changing();
  else
    Changed();
}

void TStringList::Changed() {
  if (UpdateCount() == 0) Fire(OnChange, this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0) Fire(OnChanging, this);
}

// Index must already be valid: InsertObject checks it, and AddObject takes it from Find or the
// count.
void TStringList::InsertItem(int Index, std::string S, TObject* Object) {
  Changing();
  FItems.insert(FItems.begin() + Index, TStringItem{std::move(S), Object});
  ItemsInserted(Index, 1);
  Changed();
}

void TStringList::ItemsInserted(int, int) {}
void TStringList::ItemsDeleted(int, int) {}
void TStringList::ItemsCleared() {}
void TStringList::ItemsReordered(const std::vector<int>&) {}

void TStringList::SetCapacity(int Value) {
  if (Value > Capacity()) FItems.reserve(static_cast<size_t>(Value));
}

// Appends at the end whatever the sort state, so callers must keep a sorted list's order and send
// the notifications themselves.
int TStringList::AppendItem(std::string_view Text) {
  int index = GetCount();
  FItems.emplace_back().FString.assign(Text);
  ItemsInserted(index, 1);
  return index;
}

void TStringList::InsertEmptyItems(int Index, int Count) {
  if (Index < 0 || Index > GetCount()) ListIndexError(Index);
  if (Count <= 0) return;
  FItems.insert(FItems.begin() + Index, static_cast<size_t>(Count), TStringItem{});
  ItemsInserted(Index, Count);
}

void TStringList::DeleteItems(int Index, int Count) {
  // Tested before the index, so removing nothing is accepted even at Index equal to Count.
  if (Count <= 0) return;
  CheckIndex(Index);
  // Reports the last index asked for: with 5 items, Index 3 and Count 4 exceed the 2 remaining and
  // raise for 6.
  if (Count > GetCount() - Index) ListIndexError(Index + Count - 1);
  FItems.erase(FItems.begin() + Index, FItems.begin() + Index + Count);
  ItemsDeleted(Index, Count);
}

}  // namespace tarn
