#include "editor/settings/color.h"

namespace tarn {

void TEditorColor::SetBkColor(TColor Value) {
  SetField(FBkColor, Value);
}

void TEditorColor::SetColor(TColor Value) {
  SetField(FColor, Value);
}

void TEditorColor::SetStyle(TFontStyles Value) {
  SetField(FStyle, Value);
}

void TEditorColor::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorColor*>(Source)) {
    FBkColor = source->FBkColor;
    FColor = source->FColor;
    FStyle = source->FStyle;
    DoChange();
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
