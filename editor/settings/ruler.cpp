/*
 * Implements the ruler's settings: table-driven defaults and copying, and setters that notify only
 * when the stored value changes.
 */
#include "editor/settings/ruler.h"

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
  // 3 gives 8, 9 is rounded down to 8, and 20 is clamped to 10. Setting 9 over a stored 8
  // therefore changes nothing.
  SetField(FGaugeRange, ClampDownToEven(Value, 8, 10));
}

void TEditorRuler::SetMarkColor(TColor Value) {
  SetField(FMarkColor, Value);
}

void TEditorRuler::SetVisible(bool Value) {
  SetField(FVisible, Value);
}

}  // namespace tarn
