/*
 * Stores the three values of a colour class through SetField, while construction and Assign go
 * through the whole field table.
 */
#include "editor/settings/color.h"

namespace tarn {

TEditorColor::TEditorColor() {
  ResetFields(*this);
}

void TEditorColor::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorColor::SetBkColor(TColor Value) {
  SetField(FBkColor, Value);
}

void TEditorColor::SetColor(TColor Value) {
  SetField(FColor, Value);
}

void TEditorColor::SetStyle(TFontStyles Value) {
  SetField(FStyle, Value);
}

}  // namespace tarn
