/*
 * Keeps the caret's two notifying options behind SetField, while construction and copying work
 * over the field table.
 */
#include "editor/settings/caret.h"

namespace tarn {

TEditorCaret::TEditorCaret() {
  ResetFields(*this);
  WireSubObjects(*this);
}

void TEditorCaret::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorCaret::SetStyle(TEditorCaretStyle Value) {
  SetField(FStyle, Value);
}

void TEditorCaret::SetTabSpaceCount(int Value) {
  // 7 is stored as 6, 1 as 2 and 20 as 8.
  SetField(FTabSpaceCount, ClampDownToEven(Value, 2, 8));
}

}  // namespace tarn
