// TEditor: the selection state the caret and the document rely on now.
// Making and painting selections, box mode, the selection's text and the
// token under a point are the selection piece's; so are the clipboard and
// dragging hooks at the end, which do nothing until those pieces land.
#include "editor/control/editor.h"

namespace tarn {

void TEditor::CancelSelection() {
  if (!Selected() || !HandleAllocated()) return;
  FSelectionState = 0;
  // The remembered caret column belonged to the selecting moves.
  FColKept = false;
  DoSelectionChange(false);
}

void TEditor::DoSelectionChange(bool Selected) {
  if (OnSelectionChange) OnSelectionChange(this, Selected);
}

void TEditor::DoSelectionModeChange() {
  Fire(OnSelectionModeChange, this);
}

// Hooks of the selection and clipboard pieces.
bool TEditor::CanMoveSelection() {
  return false;
}
void TEditor::CopySelectionTo(TEditor*) {}
std::string TEditor::GetTokenAt(int, int, int& Kind) {
  Kind = 0;
  return {};
}
void TEditor::SelectTokenAt(int, int) {}

}  // namespace tarn
