// The class library's list of pointers. It owns nothing: descendants that own
// their items free them (Delete and Clear are virtual for that). An index
// outside the list raises EListError.
#pragma once

#include <vector>

#include "platform/portable/object.h"

namespace tarn {

class TList : public TObject {
 public:
  ~TList() override = default;

  int Count() const { return static_cast<int>(FItems.size()); }
  void* Items(int Index) const;
  void SetItems(int Index, void* Item);

  // Appends Item; returns its index.
  int Add(void* Item);
  void Insert(int Index, void* Item);
  virtual void Delete(int Index);
  virtual void Clear();
  // The index of the first slot holding Item, or -1.
  int IndexOf(const void* Item) const;
  // Deletes the first slot holding Item; returns its former index or -1.
  int Remove(const void* Item);
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }

 private:
  std::vector<void*> FItems;
};

}  // namespace tarn
