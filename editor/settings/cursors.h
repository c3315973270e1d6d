// The mouse cursors the editor shows over its parts and while dragging.
// Every field is written directly (no notification); Assign notifies once.
#pragma once

#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

class TEditorCursors : public TNotifyPersistent {
 public:
  TEditorCursors();
  TEditorCursors(const TEditorCursors&) = delete;
  TEditorCursors& operator=(const TEditorCursors&) = delete;

  std::string ClassName() const override { return "TEditorCursors"; }
  void Assign(const TPersistent* Source) override;

  // Defaults in Fields.
  TCursor DefaultCursor{};      // over the text
  TCursor DragSelCursor{};      // dragging the selection to move it
  TCursor DragSelCopyCursor{};  // dragging the selection to copy it
  TCursor InSelCursor{};        // over a selection that can be dragged
  TCursor LeftMarginCursor{};   // left of the text

  static constexpr auto Fields() {
    using C = TEditorCursors;
    return std::tuple{
        DirectField("DefaultCursor", &C::DefaultCursor, crIBeam),
        DirectField("DragSelCursor", &C::DragSelCursor, crDrag),
        DirectField("DragSelCopyCursor", &C::DragSelCopyCursor, crDragSelCopy),
        DirectField("InSelCursor", &C::InSelCursor, crDefault),
        DirectField("LeftMarginCursor", &C::LeftMarginCursor, crRightArrow),
    };
  }
};

}  // namespace tarn
