#include "editor/settings/caret.h"

#include <algorithm>

namespace tarn {

void TEditorCaret::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

TEditorCaret::TEditorCaret() {
  ResetFields(*this);
  WireSubObjects(*this);
}

void TEditorCaret::SetStyle(TEditorCaretStyle Value) {
  SetField(FStyle, Value);
}

void TEditorCaret::SetTabSpaceCount(int Value) {
  Value = std::clamp(Value, 2, 8);
  Value -= Value % 2;
  SetField(FTabSpaceCount, Value);
}

}  // namespace tarn
