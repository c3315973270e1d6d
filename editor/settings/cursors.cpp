/*
 * Sets up and copies the cursor settings by walking their field table.
 */
#include "editor/settings/cursors.h"

namespace tarn {

TEditorCursors::TEditorCursors() {
  ResetFields(*this);
}

void TEditorCursors::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

}  // namespace tarn
