// Bracketed regions: text from an item's LeftBracket to the matching
// RightBracket is coloured with the item's ItemColor. The collection holds
// at most MaxItemCount items, because a row's saved bracket state has room
// for no more.
#pragma once

#include <string>

#include "editor/settings/color.h"
#include "editor/settings/field_table.h"
#include "editor/settings/settings_types.h"
#include "platform/portable/collection.h"
#include "platform/portable/object.h"

namespace tarn {

class TEditorBracketItem : public TCollectionItem {
 public:
  TEditorBracketItem();
  TEditorBracketItem(const TEditorBracketItem&) = delete;
  TEditorBracketItem& operator=(const TEditorBracketItem&) = delete;

  std::string ClassName() const override { return "TEditorBracketItem"; }
  // Copies the colour and both strings; one change report.
  void Assign(const TPersistent* Source) override;

  // Changes of the colour are reported as changes of this item.
  TEditorColor& ItemColor() { return FItemColor; }
  const TEditorColor& ItemColor() const { return FItemColor; }
  void SetItemColor(const TEditorColor& Value) { FItemColor.Assign(&Value); }
  const std::string& LeftBracket() const { return FLeftBracket; }
  void SetLeftBracket(const std::string& Value);
  const std::string& RightBracket() const { return FRightBracket; }
  void SetRightBracket(const std::string& Value);

  static constexpr auto Fields() {
    using C = TEditorBracketItem;
    return std::tuple{
        ObjectField("ItemColor", &C::FItemColor),
        SetterField("LeftBracket", &C::FLeftBracket, "", &C::SetLeftBracket),
        SetterField("RightBracket", &C::FRightBracket, "", &C::SetRightBracket),
    };
  }

 private:
  TEditorColor FItemColor;
  std::string FLeftBracket;
  std::string FRightBracket;
};

class TEditorBracketCollection : public TCollection {
 public:
  static constexpr int MaxItemCount = 14;

  TEditorBracketCollection();

  std::string ClassName() const override { return "TEditorBracketCollection"; }

  // Called with the collection as sender for every change the collection
  // reports (items added, removed or changed) outside an update.
  TNotifyEvent OnChange;

  // Raises when the collection is full.
  TEditorBracketItem* Add() override;
  TEditorBracketItem* Items(int Index) const {
    return static_cast<TEditorBracketItem*>(TCollection::Items(Index));
  }
  // From another bracket collection only: inside one update, clears this one
  // and adds and assigns one item per source item, up to the limit.
  void Assign(const TPersistent* Source) override;

  // Set one field of every item's ItemColor, with one change report.
  virtual void SetAllBkColor(TColor Value);
  virtual void SetAllColor(TColor Value);
  virtual void SetAllStyle(TFontStyles Value);

 protected:
  void Update(TCollectionItem* Item) override;
};

}  // namespace tarn
