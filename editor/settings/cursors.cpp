#include "editor/settings/cursors.h"

namespace tarn {

void TEditorCursors::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorCursors*>(Source)) {
    DefaultCursor = source->DefaultCursor;
    DragSelCursor = source->DragSelCursor;
    DragSelCopyCursor = source->DragSelCopyCursor;
    InSelCursor = source->InSelCursor;
    LeftMarginCursor = source->LeftMarginCursor;
    DoChange();
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
