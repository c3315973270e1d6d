// Row storage: a string list whose every row also carries an opaque client
// pointer (RowData, nil when created) and a 32-bit attribute word (0 when
// created). Invariants:
//   - every row has exactly one text, one RowData and one attribute word, and
//     every change of positions moves all three together;
//   - Put replaces only the text, keeping RowData and the attribute word;
//   - row texts hold no CR or LF (callers' duty; the storage does not check).
// The rows live in a chunked TRowStore (row_store.h): a one-row edit costs
// the same in a list of ten rows or of ten million, range operations are
// linear in the rows they copy, and a row costs 8 bytes beside its text.
// Change notification and update brackets behave as the class library's
// string list's: OnChanging before and OnChange after every change made
// outside a bracket, once each when the outermost bracket opens and closes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/row_attribute.h"
#include "editor/model/row_store.h"
#include "platform/portable/string_list.h"

namespace tarn {

class TPointerStringList : public TStrings {
 public:
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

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

  // The text of a row without copying it; valid until the list next changes.
  std::string_view RowText(int Index) const;
  // The text of a row (a copy).
  std::string StringRef(int Index) const { return std::string(RowText(Index)); }

  int Add(const std::string& S) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  int IndexOf(const std::string& S) const override;
  // Sorted lists: true when S is there; Index is its position (the first of
  // equal items when duplicates are accepted) or where it would be inserted.
  virtual bool Find(const std::string& S, int& Index) const;
  virtual void Sort();
  bool Sorted() const { return FSorted; }
  // Switching sorting on sorts the list.
  void SetSorted(bool Value);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
  // Rows are stored in blocks; there is nothing to reserve.
  int Capacity() const { return Count(); }
  virtual void SetCapacity(int) {}

  // The rows with CR LF after each (the class library's Text), sized once.
  std::string GetTextStr() const override;
  // Clears the list and adds one row per line of Value (CR, LF or CR LF
  // end a line; NUL is an ordinary byte); every row reads 0.
  void SetTextStr(const std::string& Value) override;

  // Appends a row with the given end kind (nil RowData, other fields 0): Add
  // and SetEndKind in one change. Returns the new index.
  int AddRow(std::string_view Text, TEndKind Kind);
  // Inserts copies of all of Rows (text, attribute word, RowData) before row
  // At (At = Count appends).
  void InsertRowRange(int At, const TPointerStringList& Rows);
  // Moves all of Rows (another list) in before row At, as InsertRowRange
  // puts copies; Rows is empty afterwards. A large range is not copied.
  void MoveRowRangeIn(int At, TPointerStringList& Rows);
  // Removes rows First ... First + Rows - 1; requires First + Rows <= Count.
  void DeleteRowRange(int First, int Rows);
  // Replaces rows First ... First + Old - 1 by copies of all of Rows.
  void ReplaceRowRange(int First, int Old, const TPointerStringList& Rows);

  // Exchanges all rows (texts, attribute words, RowData) with Other's,
  // without notification: for a caller that built the rows elsewhere, inside
  // its own update bracket.
  void SwapRows(TPointerStringList& Other) noexcept { FRows.Swap(Other.FRows); }
  // The storage itself, for readers that walk many rows.
  const TRowStore& Store() const { return FRows; }
  // Heap bytes held by the rows.
  size_t StorageBytes() const { return FRows.AllocatedBytes(); }

 protected:
  int GetCount() const override { return FRows.Count(); }
  std::string Get(int Index) const override { return StringRef(Index); }
  void Put(int Index, const std::string& S) override;
  void SetUpdateState(bool Updating) override;

  // Fire OnChange / OnChanging unless an update bracket is open.
  virtual void NotifyChanged();
  virtual void NotifyChanging();

  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= FRows.Count()) ListIndexError(Index);
  }

  TRowStore FRows;

 private:
  void InsertItem(int Index, const std::string& S);

  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
};

// Scratch rows: the output of wrapping and rows restored by undo, before
// they are copied into the document's row list.
class TEditorStringList : public TPointerStringList {
 public:
  std::string ClassName() const override { return "TEditorStringList"; }
};

}  // namespace tarn
