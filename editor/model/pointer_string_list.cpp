/*
 * Implements a string list over a TRowStore and announces its row changes. A changing method
 * checks its indices first, then calls NotifyChanging, alters FRows and calls NotifyChanged, so a
 * refused index notifies nobody. The setters for attribute words and RowData alter the store
 * silently. Inside an update bracket both notifications are held back, and SetUpdateState sends
 * them at its two ends.
 */
#include "editor/model/pointer_string_list.h"

#include <algorithm>

namespace tarn {

// ---- per-row items ----

uint32_t TPointerStringList::Attribute(int Index) const {
  CheckIndex(Index);
  return FRows.Attribute(Index);
}

void TPointerStringList::SetAttribute(int Index, uint32_t Value) {
  CheckIndex(Index);
  FRows.SetAttribute(Index, Value);
}

void TPointerStringList::SetEndKind(int Index, TEndKind Value) {
  CheckIndex(Index);
  // Reads the word, replaces one field and writes it back, so the bracket state and resume kind
  // survive. The two setters below work alike.
  FRows.SetAttribute(Index, row_attribute::WithEndKind(FRows.Attribute(Index), Value));
}

void TPointerStringList::SetBracketState(int Index, int Value) {
  CheckIndex(Index);
  FRows.SetAttribute(Index, row_attribute::WithBracketState(FRows.Attribute(Index), Value));
}

void TPointerStringList::SetResumeKind(int Index, int Value) {
  CheckIndex(Index);
  FRows.SetAttribute(Index, row_attribute::WithResumeKind(FRows.Attribute(Index), Value));
}

void* TPointerStringList::RowData(int Index) const {
  CheckIndex(Index);
  return FRows.Data(Index);
}

void TPointerStringList::SetRowData(int Index, void* Value) {
  CheckIndex(Index);
  FRows.SetData(Index, Value);
}

std::string_view TPointerStringList::RowText(int Index) const {
  CheckIndex(Index);
  return FRows.Text(Index);
}

// ---- string-list operations ----

void TPointerStringList::NotifyChanged() {
  if (UpdateCount() == 0) Fire(OnChange, this);
}

void TPointerStringList::NotifyChanging() {
  if (UpdateCount() == 0) Fire(OnChanging, this);
}

void TPointerStringList::SetUpdateState(bool Updating) {
  // Both calls test UpdateCount, so this relies on the count being 0 at each end: before it is
  // raised on opening and after it is lowered on closing.
  if (Updating)
    NotifyChanging();
  else
    NotifyChanged();
}

void TPointerStringList::InsertItem(int Index, const std::string& S) {
  NotifyChanging();
  if (Index == FRows.Count())
    FRows.Append(S, 0);
  else
    FRows.InsertRows(Index, 1, S);
  NotifyChanged();
}

int TPointerStringList::Add(const std::string& S) {
  int index;
  // An unsorted list appends. A sorted one inserts where Find puts index, which is set even when S
  // is absent: "b" added to "a", "c" gets index 1. If S is already there and duplicates are not
  // added, its existing position is returned without a notification.
  if (!FSorted) {
    index = Count();
  } else if (Find(S, index) && !AddsDuplicate(FDuplicates)) {
    return index;
  }
  InsertItem(index, S);
  return index;
}

void TPointerStringList::Insert(int Index, const std::string& S) {
  if (FSorted) throw EListError("Operation not allowed on sorted string list");
  if (Index < 0 || Index > Count()) ListIndexError(Index);
  InsertItem(Index, S);
}

void TPointerStringList::Delete(int Index) {
  CheckIndex(Index);
  NotifyChanging();
  FRows.Delete(Index, 1);
  NotifyChanged();
}

void TPointerStringList::Clear() {
  // Clearing an empty list is no change and fires nothing.
  if (FRows.Count() == 0) return;
  NotifyChanging();
  FRows.Clear();
  NotifyChanged();
}

void TPointerStringList::Put(int Index, const std::string& S) {
  if (FSorted) throw EListError("Operation not allowed on sorted string list");
  CheckIndex(Index);
  NotifyChanging();
  FRows.SetText(Index, S);
  NotifyChanged();
}

int TPointerStringList::IndexOf(const std::string& S) const {
  if (!FSorted) {
    for (int i = 0; i < Count(); ++i)
      if (AnsiCompareText(FRows.Text(i), S) == 0) return i;
    return -1;
  }
  int index;
  return Find(S, index) ? index : -1;
}

bool TPointerStringList::Find(const std::string& S, int& Index) const {
  return FindSorted(
      S, Count(), FDuplicates, [this](int i) { return std::string(FRows.Text(i)); }, Index);
}

void TPointerStringList::Sort() {
  const int n = Count();
  if (n < 2) return;
  NotifyChanging();
  // The order lists old indices: texts "c", "a", "b" give 1, 2, 0. Rows are copied into a second
  // store with their attribute word and pointer, and FRows stays intact until the swap.
  const std::vector<int> order =
      SortedOrder(n, [this](int i) { return std::string(FRows.Text(i)); });
  TRowStore sorted;
  for (int i : order) sorted.Append(FRows.Text(i), FRows.Attribute(i), FRows.Data(i));
  FRows.Swap(sorted);
  NotifyChanged();
}

void TPointerStringList::SetSorted(bool Value) {
  if (FSorted == Value) return;
  if (Value) Sort();
  FSorted = Value;
}

std::string TPointerStringList::GetTextStr() const {
  std::string text;
  // The exact final size, as the loop writes through a bare pointer: rows "ab" and "" need 2 + 4 =
  // 6 bytes.
  text.resize(FRows.TotalBytes() + 2 * static_cast<size_t>(Count()));
  char* out = text.data();
  FRows.ForEachRow(0, Count(), [&](std::string_view row, uint32_t, void*) {
    if (!row.empty()) out = std::copy(row.begin(), row.end(), out);
    *out++ = '\r';
    *out++ = '\n';
  });
  return text;
}

void TPointerStringList::SetTextStr(const std::string& Value) {
  // Folds the notifications of Clear and of each Add into one pair for the whole replacement.
  TStringsUpdateGuard guard(*this);
  Clear();
  // Sorted lists go through Add so that order and the duplicate rule hold; otherwise lines are
  // appended straight to the store.
  if (FSorted) {
    ForEachTextLine(Value, [this](std::string_view line) { Add(std::string(line)); });
    return;
  }
  ForEachTextLine(Value, [this](std::string_view line) { FRows.Append(line, 0); });
}

// ---- range operations ----

int TPointerStringList::AddRow(std::string_view Text, TEndKind Kind) {
  NotifyChanging();
  FRows.Append(Text, row_attribute::WithEndKind(0, Kind));
  NotifyChanged();
  return Count() - 1;
}

void TPointerStringList::InsertRowRange(int At, const TPointerStringList& Rows) {
  if (At < 0 || At > Count()) ListIndexError(At);
  if (Rows.Count() == 0) return;
  // Inserting a list into itself goes through a copy, so the source does not shift while it is
  // read. The inner call gets a different list, which ends the recursion.
  if (&Rows == this) {
    TPointerStringList copy;
    copy.InsertRowRange(0, Rows);
    InsertRowRange(At, copy);
    return;
  }
  NotifyChanging();
  FRows.Replace(At, 0, Rows.FRows, 0, Rows.Count());
  NotifyChanged();
}

void TPointerStringList::MoveRowRangeIn(int At, TPointerStringList& Rows) {
  if (At < 0 || At > Count()) ListIndexError(At);
  if (Rows.Count() == 0 || &Rows == this) return;
  NotifyChanging();
  // Empties the other list's store directly, so only this list notifies.
  FRows.MoveIn(At, Rows.FRows);
  NotifyChanged();
}

void TPointerStringList::DeleteRowRange(int First, int Rows) {
  // A count of zero or less returns before First is checked, so any First is accepted then.
  if (Rows <= 0) return;
  CheckIndex(First);
  // With 10 rows, First 8 and Rows 3 ask for more than the 2 left, and the error names row 10, the
  // last one requested.
  if (Rows > Count() - First) ListIndexError(First + Rows - 1);
  NotifyChanging();
  FRows.Delete(First, Rows);
  NotifyChanged();
}

void TPointerStringList::ReplaceRowRange(int First, int Old, const TPointerStringList& Rows) {
  // First may equal Count, in which case Old must be 0 and the rows are appended. An empty Rows
  // makes this a plain deletion.
  if (First < 0 || First > Count()) ListIndexError(First);
  if (Old < 0 || Old > Count() - First) ListIndexError(First + Old - 1);
  if (&Rows == this) {
    TPointerStringList copy;
    copy.InsertRowRange(0, Rows);
    ReplaceRowRange(First, Old, copy);
    return;
  }
  NotifyChanging();
  FRows.Replace(First, Old, Rows.FRows, 0, Rows.Count());
  NotifyChanged();
}

}  // namespace tarn
