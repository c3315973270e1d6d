#include "editor/settings/leftbar.h"

#include <algorithm>

namespace tarn {

void TEditorLeftbar::SetBkColor(TColor Value) {
  SetField(FBkColor, Value);
}

void TEditorLeftbar::SetColor(TColor Value) {
  SetField(FColor, Value);
}

void TEditorLeftbar::SetColumn(int Value) {
  SetField(FColumn, std::clamp(Value, 1, 8));
}

void TEditorLeftbar::SetEdge(bool Value) {
  SetField(FEdge, Value);
}

void TEditorLeftbar::SetLeftMargin(int Value) {
  SetField(FLeftMargin, Value);
}

void TEditorLeftbar::SetRightMargin(int Value) {
  SetField(FRightMargin, Value);
}

void TEditorLeftbar::SetShowNumber(bool Value) {
  SetField(FShowNumber, Value);
}

void TEditorLeftbar::SetShowNumberMode(TEditorShowNumberMode Value) {
  SetField(FShowNumberMode, Value);
}

void TEditorLeftbar::SetVisible(bool Value) {
  SetField(FVisible, Value);
}

void TEditorLeftbar::SetZeroBase(bool Value) {
  SetField(FZeroBase, Value);
}

void TEditorLeftbar::SetZeroLead(bool Value) {
  SetField(FZeroLead, Value);
}

void TEditorLeftbar::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorLeftbar*>(Source)) {
    FBkColor = source->FBkColor;
    FColor = source->FColor;
    FColumn = source->FColumn;
    FEdge = source->FEdge;
    FLeftMargin = source->FLeftMargin;
    FRightMargin = source->FRightMargin;
    FShowNumber = source->FShowNumber;
    FShowNumberMode = source->FShowNumberMode;
    FVisible = source->FVisible;
    FZeroBase = source->FZeroBase;
    FZeroLead = source->FZeroLead;
    DoChange();
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
