// The class library's collection: an owning, ordered list of items of one
// item class. Every add, delete or item change is reported through the
// virtual Update(Item), where a null Item means "the whole collection";
// reports are held back while an update bracket is open and folded into
// one whole-collection report when the last bracket closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/portable/finally.h"
#include "platform/portable/persistent.h"

namespace tarn {

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  TCollectionItem() = default;
  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  std::string ClassName() const override { return "TCollectionItem"; }

  // The collection holding this item, or null while it is held by none.
  TCollection* Collection() const { return FCollection; }
  // The item's position in its collection; -1 when it has none.
  int Index() const;
  // Moves the item to another position of its collection.
  void SetIndex(int Value);

 protected:
  // Reports a change of this item (or, with AllItems, of the whole
  // collection) unless the collection is inside an update bracket.
  void Changed(bool AllItems);

 private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
};

// Makes a new item of the collection's item class.
using TCollectionItemClass = std::unique_ptr<TCollectionItem> (*)();

template <class Item>
std::unique_ptr<TCollectionItem> NewCollectionItem() {
  return std::make_unique<Item>();
}

class TCollection : public TPersistent {
 public:
  explicit TCollection(TCollectionItemClass ItemClass) : FItemClass(ItemClass) {}
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  std::string ClassName() const override { return "TCollection"; }

  // Appends a new item. Descendants may refuse (by raising) or return their
  // own item type; Insert and Assign add through this too.
  virtual TCollectionItem* Add();
  // Adds a new item at Index (0..Count); one change report.
  TCollectionItem* Insert(int Index);
  // Removes and frees the item at Index.
  void Delete(int Index);
  // Removes and frees every item; one change report when there were any.
  void Clear();

  int Count() const { return static_cast<int>(FItems.size()); }
  TCollectionItem* Items(int Index) const;
  // Copies Value into the existing item at Index.
  void SetItems(int Index, const TCollectionItem* Value);

  virtual void BeginUpdate() { ++FUpdateCount; }
  virtual void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // From another collection: inside one update, clears this one, then adds
  // one item per source item and assigns it from the source item.
  void Assign(const TPersistent* Source) override;

 protected:
  // Called for every reported change; Item null means the whole collection.
  virtual void Update(TCollectionItem* Item) { (void)Item; }

 private:
  friend class TCollectionItem;
  void Changed(TCollectionItem* Item) {
    if (FUpdateCount == 0) Update(Item);
  }
  void CheckIndex(int Index, int Count) const;
  int IndexOf(const TCollectionItem* Item) const;

  TCollectionItemClass FItemClass;
  std::vector<std::unique_ptr<TCollectionItem>> FItems;
  int FUpdateCount = 0;
};

// Holds a collection's update bracket open for a scope, so an exception
// leaves it balanced. A failing change report at the close reaches the
// caller unless another exception is already unwinding the scope.
using TCollectionUpdateGuard = TUpdateBracketGuard<TCollection>;

}  // namespace tarn
