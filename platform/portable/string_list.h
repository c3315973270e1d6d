// The class library's string lists: the abstract TStrings (what every list of
// strings offers, whatever stores it) and TStringList, which stores its items
// itself, unsorted or sorted, with a duplicates rule, change notification and
// nested update brackets.
//
// Strings are byte strings in the ANSI code page; nothing here converts them.
// Lines of a Text end at CR, LF or CR LF; the Text getter puts CR LF after
// every item. An index outside the list raises EListError.
#pragma once

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/exceptions.h"
#include "platform/portable/finally.h"
#include "platform/portable/object.h"
#include "platform/portable/persistent.h"

namespace tarn {

// Throws the list-index error, "List index out of bounds (Index)".
[[noreturn]] void ListIndexError(int Index);

// Which bytes start a double-byte character, for the lists' comparison that
// ignores letter case (case folding must never touch a trail byte). Code page
// 932's set until the program installs the platform's.
using TLeadByteTest = bool (*)(unsigned char);
void SetStringListLeadByteTest(TLeadByteTest Test);

// The class library's comparison ignoring letter case: negative, 0 or positive.
// ASCII letters compare equal in either case; double-byte characters compare
// byte for byte.
int AnsiCompareText(std::string_view S1, std::string_view S2);

// Calls Line(std::string_view) for each line of Text: a line ends at CR, LF or
// CR LF; a last line without a break still counts; an empty text has none.
template <typename F>
void ForEachTextLine(std::string_view Text, F&& Line) {
  const char* const begin = Text.data();
  const char* const end = begin + Text.size();
  // The next CR and the next LF at or after p (end when none), each found
  // again only once it has been passed.
  auto find = [end](const char* p, char c) {
    const void* hit = p < end ? std::memchr(p, c, static_cast<size_t>(end - p)) : nullptr;
    return hit ? static_cast<const char*>(hit) : end;
  };
  const char* p = begin;
  const char* cr = find(p, '\r');
  const char* lf = find(p, '\n');
  while (p < end) {
    if (cr < p) cr = find(p, '\r');
    if (lf < p) lf = find(p, '\n');
    const char* stop = cr < lf ? cr : lf;
    Line(std::string_view(p, static_cast<size_t>(stop - p)));
    p = stop;
    if (p < end && *p == '\r') ++p;
    if (p < end && *p == '\n') ++p;
  }
}

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
 public:
  std::string ClassName() const override { return "TStrings"; }

  int Count() const { return GetCount(); }
  std::string Strings(int Index) const { return Get(Index); }
  void SetStrings(int Index, const std::string& S) { Put(Index, S); }
  TObject* Objects(int Index) const { return GetObject(Index); }
  void SetObjects(int Index, TObject* Object) { PutObject(Index, Object); }
  std::string Text() const { return GetTextStr(); }
  void SetText(const std::string& Value) { SetTextStr(Value); }

  // Appends S; returns its index.
  virtual int Add(const std::string& S);
  virtual int AddObject(const std::string& S, TObject* Object);
  void AddStrings(const TStrings& Strings);
  virtual void Insert(int Index, const std::string& S) = 0;
  virtual void InsertObject(int Index, const std::string& S, TObject* Object);
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;
  // The first item equal to S (ignoring letter case), or -1.
  virtual int IndexOf(const std::string& S) const;
  // Same count and the same strings byte for byte.
  bool Equals(const TStrings& Other) const;

  // Brackets nest; the list's change notification waits for the outermost close.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // From another string list: its strings and objects replace these.
  void Assign(const TPersistent* Source) override;

  virtual std::string GetTextStr() const;
  // Clears the list and adds one item per line of Value.
  virtual void SetTextStr(const std::string& Value);

 protected:
  virtual int GetCount() const = 0;
  virtual std::string Get(int Index) const = 0;
  // Replaces the string at Index, keeping its object.
  virtual void Put(int Index, const std::string& S);
  virtual TObject* GetObject(int Index) const;
  virtual void PutObject(int Index, TObject* Object);
  // Called when the first bracket opens (true) and the last one closes (false).
  virtual void SetUpdateState(bool Updating);
  virtual int CompareStrings(const std::string& S1, const std::string& S2) const;

  // The sorted lists' shared steps; Row(i) gives the text of row i.
  // Binary search for S among Count sorted rows: true when it is there;
  // Index is its position (the first of equal rows when duplicates are
  // accepted) or where it would be inserted.
  template <typename RowAt>
  bool FindSorted(const std::string& S, int Count, TDuplicates Duplicates, RowAt Row,
                  int& Index) const {
    bool found = false;
    int lo = 0, hi = Count - 1;
    while (lo <= hi) {
      int mid = lo + (hi - lo) / 2;
      int c = CompareStrings(Row(mid), S);
      if (c < 0) {
        lo = mid + 1;
      } else {
        hi = mid - 1;
        if (c == 0) {
          found = true;
          if (Duplicates != dupAccept) lo = mid;
        }
      }
    }
    Index = lo;
    return found;
  }
  // The row indexes of Count rows in sorted order; equal rows keep theirs.
  template <typename RowAt>
  std::vector<int> SortedOrder(int Count, RowAt Row) const {
    std::vector<int> order(static_cast<size_t>(Count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return CompareStrings(Row(a), Row(b)) < 0; });
    return order;
  }
  // Adding a string a sorted list already holds: true when it goes in again,
  // false when it is left out; raises when the list refuses duplicates.
  static bool AddsDuplicate(TDuplicates Duplicates);

 private:
  int FUpdateCount = 0;
};

// Holds a string list's update bracket open for a scope, so an exception
// leaves it balanced. A change handler failing at the close reaches the
// caller unless another exception is already unwinding the scope.
using TStringsUpdateGuard = TUpdateBracketGuard<TStrings>;

class TStringList : public TStrings {
 public:
  // Fired before and after every change made outside an update bracket, and
  // once each when the outermost bracket opens and closes.
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

  std::string ClassName() const override { return "TStringList"; }

  int Add(const std::string& S) override;
  int AddObject(const std::string& S, TObject* Object) override;
  void Insert(int Index, const std::string& S) override;
  void InsertObject(int Index, const std::string& S, TObject* Object) override;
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

  // The string at Index without copying it.
  const std::string& StringRef(int Index) const;

  // Room for this many items without reallocating (never below Count).
  int Capacity() const { return static_cast<int>(FItems.capacity()); }
  virtual void SetCapacity(int Value);

 protected:
  int GetCount() const override { return static_cast<int>(FItems.size()); }
  std::string Get(int Index) const override;
  void Put(int Index, const std::string& S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* Object) override;
  void SetUpdateState(bool Updating) override;

  virtual void Changed();
  virtual void Changing();
  // Inserts one item, with notification.
  virtual void InsertItem(int Index, std::string S, TObject* Object);

  // Descendants that keep more per item than the string hear here of every
  // change to the positions of items, between Changing and Changed.
  virtual void ItemsInserted(int Index, int Count);
  virtual void ItemsDeleted(int Index, int Count);
  virtual void ItemsCleared();
  // Order[i] is the old index of the item now at i.
  virtual void ItemsReordered(const std::vector<int>& Order);

  // Range operations for descendants, without notification: Count empty
  // items before Index; Count items from Index on removed. Both checked.
  void InsertEmptyItems(int Index, int Count);
  // Appends one item holding Text, without notification; returns its index.
  int AppendItem(std::string_view Text);
  void DeleteItems(int Index, int Count);
  // The string at Index for writing in place; unchecked.
  std::string& MutableString(int Index) { return FItems[Index].FString; }

  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(FItems.size())) ListIndexError(Index);
  }

 private:
  struct TStringItem {
    std::string FString;
    TObject* FObject = nullptr;
  };
  std::vector<TStringItem> FItems;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
};

}  // namespace tarn
