// The mouse cursors the editor shows over its parts and while dragging.
// Every field is written directly (no notification); Assign notifies once.
#pragma once

#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

class TEditorCursors : public TNotifyPersistent {
 public:
  TEditorCursors() = default;
  TEditorCursors(const TEditorCursors&) = delete;
  TEditorCursors& operator=(const TEditorCursors&) = delete;

  std::string ClassName() const override { return "TEditorCursors"; }
  void Assign(const TPersistent* Source) override;

  TCursor DefaultCursor = crIBeam;            // over the text
  TCursor DragSelCursor = crDrag;             // dragging the selection to move it
  TCursor DragSelCopyCursor = crDragSelCopy;  // dragging the selection to copy it
  TCursor InSelCursor = crDefault;            // over a selection that can be dragged
  TCursor LeftMarginCursor = crRightArrow;    // left of the text
};

}  // namespace tarn
