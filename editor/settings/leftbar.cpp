/*
 * Implements the left bar's settings on top of its field table and SetField. Construction and
 * Assign walk the table and store values directly, while each setter goes through SetField, which
 * notifies only on a real change.
 */
#include "editor/settings/leftbar.h"

#include <algorithm>

namespace tarn {

TEditorLeftbar::TEditorLeftbar() {
  ResetFields(*this);
}

void TEditorLeftbar::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorLeftbar::SetBkColor(TColor Value) {
  SetField(FBkColor, Value);
}

void TEditorLeftbar::SetColor(TColor Value) {
  SetField(FColor, Value);
}

void TEditorLeftbar::SetColumn(int Value) {
  // Clamped before the comparison: 0 is stored as 1 and 12 as 8, and setting 12 while Column is
  // already 8 notifies nobody.
  SetField(FColumn, std::clamp(Value, 1, 8));
}

void TEditorLeftbar::SetEdge(bool Value) {
  SetField(FEdge, Value);
}

void TEditorLeftbar::SetLeftMargin(int Value) {
  // Stored as given; unlike Column, the margins have no range here.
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

}  // namespace tarn
