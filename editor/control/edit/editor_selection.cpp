// TEditor: the selection state (TSelectionState) the caret and the document
// rely on now. Making and painting selections, box mode, the selection's
// text, the clipboard and dragging are the selection and clipboard pieces'.
#include "editor/control/editor.h"

namespace tarn {

void TEditor::CancelSelection() {
  if (!Selected() || !HandleAllocated()) return;
  FSelection.Cancel();
  // The remembered caret column belonged to the selecting moves.
  FCaretState.Forget();
  DoSelectionChange(false);
}

void TEditor::DoSelectionChange(bool Selected) {
  if (OnSelectionChange) OnSelectionChange(this, Selected);
}

}  // namespace tarn
