/*
 * Implements a single mark and the group of three, whose marks report their changes through the
 * group.
 */
#include "editor/settings/marks.h"

namespace tarn {

TEditorMark::TEditorMark() {
  ResetFields(*this);
}

void TEditorMark::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

TEditorMarks::TEditorMarks() {
  // No ResetFields here: each mark has already set its own defaults in its constructor, and the
  // group has only object fields.
  WireSubObjects(*this);
}

void TEditorMarks::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorMark::SetColor(TColor Value) {
  SetField(FColor, Value);
}

void TEditorMark::SetVisible(bool Value) {
  SetField(FVisible, Value);
}

}  // namespace tarn
