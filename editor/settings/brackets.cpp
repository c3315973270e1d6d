/*
 * Holds the bracket items and turns their changes into one OnChange on the collection. An item's
 * setters and its colour's callback both end in Changed(false), and Update passes on what the
 * collection reports. Operations that touch several fields or items run under an update guard, so
 * that listeners are not called for each step.
 */
#include "editor/settings/brackets.h"

#include "platform/portable/exceptions.h"

namespace tarn {

TEditorBracketItem::TEditorBracketItem() {
  // The callback holds this item's address, so a copied item would report to the original; the
  // header deletes copying.
  FItemColor.OnChange = [this](TObject*) { Changed(false); };
}

void TEditorBracketItem::SetLeftBracket(const std::string& Value) {
  if (Value == FLeftBracket) return;
  FLeftBracket = Value;
  Changed(false);
}

void TEditorBracketItem::SetRightBracket(const std::string& Value) {
  if (Value == FRightBracket) return;
  FRightBracket = Value;
  Changed(false);
}

void TEditorBracketItem::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorBracketItem*>(Source)) {
    // The colour's closing notification is the item's one change report.
    TUpdateGuard guard(FItemColor);
    CopyFields(*this, *source);
    return;
  }
  TCollectionItem::Assign(Source);
}

TEditorBracketCollection::TEditorBracketCollection()
    : TCollection(&NewCollectionItem<TEditorBracketItem>) {}

TEditorBracketItem* TEditorBracketCollection::Add() {
  // Tested before the base class adds anything: with 13 items one more is accepted, with 14 the
  // call throws and the collection stays as it was.
  if (Count() >= MaxItemCount)
    throw Exception("TEditorBracketCollection\r\nYou can not add item over " +
                    std::to_string(MaxItemCount));
  return static_cast<TEditorBracketItem*>(TCollection::Add());
}

void TEditorBracketCollection::Assign(const TPersistent* Source) {
  if (dynamic_cast<const TEditorBracketCollection*>(Source)) {
    TCollection::Assign(Source);
    return;
  }
  // Not a bracket collection: refused before anything is cleared.
  TPersistent::Assign(Source);
}

void TEditorBracketCollection::SetAllBkColor(TColor Value) {
  // Each colour set here reports through its item; the guard holds those reports until the loop
  // ends.
  TCollectionUpdateGuard guard(*this);
  for (int i = 0; i < Count(); ++i) Items(i)->ItemColor().SetBkColor(Value);
}

void TEditorBracketCollection::SetAllColor(TColor Value) {
  TCollectionUpdateGuard guard(*this);
  for (int i = 0; i < Count(); ++i) Items(i)->ItemColor().SetColor(Value);
}

void TEditorBracketCollection::SetAllStyle(TFontStyles Value) {
  TCollectionUpdateGuard guard(*this);
  for (int i = 0; i < Count(); ++i) Items(i)->ItemColor().SetStyle(Value);
}

void TEditorBracketCollection::Update(TCollectionItem* Item) {
  (void)Item;
  Fire(OnChange, this);
}

}  // namespace tarn
