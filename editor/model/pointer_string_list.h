// Row storage: a string list whose every row also carries an opaque client
// pointer (RowData, nil when created) and a 32-bit attribute word (0 when
// created). Invariants:
//   - the strings, the RowData list and the attribute list always have Count
//     entries each, and every change of positions moves all three together;
//   - Put replaces only the text, keeping RowData and the attribute word;
//   - row texts hold no CR or LF (callers' duty; the storage does not check).
// The range operations are linear in the rows shifted, so edits of large
// ranges of a 1,000,000-row list cost one pass, not one pass per row.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/model/row_attribute.h"
#include "platform/portable/string_list.h"

namespace tarn {

class TPointerStringList : public TStringList {
 public:
  std::string ClassName() const override { return "TPointerStringList"; }

  uint32_t Attribute(int Index) const;
  void SetAttribute(int Index, uint32_t Value);
  TEndKind EndKind(int Index) const { return row_attribute::EndKind(Attribute(Index)); }
  void SetEndKind(int Index, TEndKind Value);
  int BracketState(int Index) const { return row_attribute::BracketState(Attribute(Index)); }
  void SetBracketState(int Index, int Value);
  int ResumeKind(int Index) const { return row_attribute::ResumeKind(Attribute(Index)); }
  void SetResumeKind(int Index, int Value);
  void* RowData(int Index) const;
  void SetRowData(int Index, void* Value);

  void SetCapacity(int Value) override;

  // Appends a row with the given end kind (nil RowData, other fields 0): Add
  // and SetEndKind in one change. Returns the new index.
  int AddRow(std::string_view Text, TEndKind Kind);
  // Inserts copies of all of Rows (text, attribute word, RowData) before row
  // At (At = Count appends).
  void InsertRowRange(int At, const TPointerStringList& Rows);
  // Removes rows First ... First + Rows - 1; requires First + Rows <= Count.
  void DeleteRowRange(int First, int Rows);
  // Replaces rows First ... First + Old - 1 by copies of all of Rows.
  void ReplaceRowRange(int First, int Old, const TPointerStringList& Rows);

 protected:
  void ItemsInserted(int Index, int Count) override;
  void ItemsDeleted(int Index, int Count) override;
  void ItemsCleared() override;
  void ItemsReordered(const std::vector<int>& Order) override;

 private:
  void CopyRowsIn(int At, const TPointerStringList& Rows);

  std::vector<void*> FRowData;
  std::vector<uint32_t> FAttributes;
};

// Scratch rows: the output of wrapping and rows restored by undo, before
// they are copied into the document's row list.
class TEditorStringList : public TPointerStringList {
 public:
  std::string ClassName() const override { return "TEditorStringList"; }
};

}  // namespace tarn
