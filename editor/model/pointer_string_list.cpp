#include "editor/model/pointer_string_list.h"

namespace tarn {

uint32_t TPointerStringList::Attribute(int Index) const {
  CheckIndex(Index);
  return FAttributes[Index];
}

void TPointerStringList::SetAttribute(int Index, uint32_t Value) {
  CheckIndex(Index);
  FAttributes[Index] = Value;
}

void TPointerStringList::SetEndKind(int Index, TEndKind Value) {
  CheckIndex(Index);
  FAttributes[Index] = row_attribute::WithEndKind(FAttributes[Index], Value);
}

void TPointerStringList::SetBracketState(int Index, int Value) {
  CheckIndex(Index);
  FAttributes[Index] = row_attribute::WithBracketState(FAttributes[Index], Value);
}

void TPointerStringList::SetResumeKind(int Index, int Value) {
  CheckIndex(Index);
  FAttributes[Index] = row_attribute::WithResumeKind(FAttributes[Index], Value);
}

void* TPointerStringList::RowData(int Index) const {
  CheckIndex(Index);
  return FRowData[Index];
}

void TPointerStringList::SetRowData(int Index, void* Value) {
  CheckIndex(Index);
  FRowData[Index] = Value;
}

void TPointerStringList::SetCapacity(int Value) {
  TStringList::SetCapacity(Value);
  if (Value > 0) {
    FRowData.reserve(static_cast<size_t>(Value));
    FAttributes.reserve(static_cast<size_t>(Value));
  }
}

int TPointerStringList::AddRow(std::string_view Text, TEndKind Kind) {
  Changing();
  int index = AppendItem(Text);
  FAttributes[index] = row_attribute::WithEndKind(0, Kind);
  Changed();
  return index;
}

void TPointerStringList::InsertRowRange(int At, const TPointerStringList& Rows) {
  if (At < 0 || At > Count()) ListIndexError(At);
  if (Rows.Count() == 0) return;
  if (&Rows == this) {
    TPointerStringList copy;
    copy.InsertRowRange(0, Rows);
    InsertRowRange(At, copy);
    return;
  }
  Changing();
  InsertEmptyItems(At, Rows.Count());
  CopyRowsIn(At, Rows);
  Changed();
}

void TPointerStringList::DeleteRowRange(int First, int Rows) {
  if (Rows <= 0) return;
  CheckIndex(First);
  if (Rows > Count() - First) ListIndexError(First + Rows - 1);
  Changing();
  DeleteItems(First, Rows);
  Changed();
}

void TPointerStringList::ReplaceRowRange(int First, int Old, const TPointerStringList& Rows) {
  if (First < 0 || First > Count()) ListIndexError(First);
  if (Old < 0 || Old > Count() - First) ListIndexError(First + Old - 1);
  if (&Rows == this) {
    TPointerStringList copy;
    copy.InsertRowRange(0, Rows);
    ReplaceRowRange(First, Old, copy);
    return;
  }
  Changing();
  int n = Rows.Count();
  if (n > Old)
    InsertEmptyItems(First + Old, n - Old);
  else if (n < Old)
    DeleteItems(First + n, Old - n);
  CopyRowsIn(First, Rows);
  Changed();
}

void TPointerStringList::CopyRowsIn(int At, const TPointerStringList& Rows) {
  for (int i = 0; i < Rows.Count(); ++i) {
    MutableString(At + i) = Rows.StringRef(i);
    FAttributes[At + i] = Rows.FAttributes[i];
    FRowData[At + i] = Rows.FRowData[i];
  }
}

void TPointerStringList::ItemsInserted(int Index, int Count) {
  if (Count == 1 && Index == static_cast<int>(FRowData.size())) {
    FRowData.push_back(nullptr);
    FAttributes.push_back(0);
    return;
  }
  FRowData.insert(FRowData.begin() + Index, static_cast<size_t>(Count), nullptr);
  FAttributes.insert(FAttributes.begin() + Index, static_cast<size_t>(Count), 0u);
}

void TPointerStringList::ItemsDeleted(int Index, int Count) {
  FRowData.erase(FRowData.begin() + Index, FRowData.begin() + Index + Count);
  FAttributes.erase(FAttributes.begin() + Index, FAttributes.begin() + Index + Count);
}

void TPointerStringList::ItemsCleared() {
  FRowData.clear();
  FAttributes.clear();
}

void TPointerStringList::ItemsReordered(const std::vector<int>& Order) {
  std::vector<void*> data(Order.size());
  std::vector<uint32_t> attributes(Order.size());
  for (size_t i = 0; i < Order.size(); ++i) {
    data[i] = FRowData[Order[i]];
    attributes[i] = FAttributes[Order[i]];
  }
  FRowData = std::move(data);
  FAttributes = std::move(attributes);
}

}  // namespace tarn
