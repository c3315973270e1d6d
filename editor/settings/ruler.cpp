#include "editor/settings/ruler.h"

#include <algorithm>

namespace tarn {

TEditorRuler::TEditorRuler() {
  ResetFields(*this);
}

void TEditorRuler::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorRuler::SetBkColor(TColor Value) {
  SetField(FBkColor, Value);
}

void TEditorRuler::SetColor(TColor Value) {
  SetField(FColor, Value);
}

void TEditorRuler::SetEdge(bool Value) {
  SetField(FEdge, Value);
}

void TEditorRuler::SetGaugeRange(int Value) {
  Value = std::clamp(Value, 8, 10);
  Value -= Value % 2;
  SetField(FGaugeRange, Value);
}

void TEditorRuler::SetMarkColor(TColor Value) {
  SetField(FMarkColor, Value);
}

void TEditorRuler::SetVisible(bool Value) {
  SetField(FVisible, Value);
}

}  // namespace tarn
