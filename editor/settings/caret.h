// The caret's behaviour and shape, and the mouse cursors (Cursors).
// Most options are plain fields read by the editor when it needs them;
// Style and TabSpaceCount have setters that notify.
#pragma once

#include <cstdint>

#include "editor/settings/cursors.h"
#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

enum TEditorCaretStyle : uint8_t { csDefault, csBrief };

class TEditorCaret : public TNotifyPersistent {
 public:
  TEditorCaret();
  TEditorCaret(const TEditorCaret&) = delete;
  TEditorCaret& operator=(const TEditorCaret&) = delete;

  std::string ClassName() const override { return "TEditorCaret"; }
  void Assign(const TPersistent* Source) override;

  // Direct fields, in published order.
  bool AutoCursor = true;         // the editor picks the mouse cursor by position
  bool AutoIndent = true;         // Enter copies the indentation
  bool BackSpaceUnIndent = true;  // Backspace in leading blanks un-indents

  TEditorCursors& Cursors() { return FCursors; }
  const TEditorCursors& Cursors() const { return FCursors; }
  void SetCursors(const TEditorCursors& Value) { FCursors.Assign(&Value); }

  bool FreeCaret = true;   // the caret may stand right of a row's end
  bool InTab = false;      // the caret may stand inside a tab's fill
  bool KeepCaret = false;  // vertical moves keep the remembered column
  bool LockScroll = false;
  bool NextLine = false;                // Left/Right cross to the neighbouring row
  bool PrevSpaceIndent = false;         // Enter on an empty line indents like the last text line
  bool RowSelect = true;                // pressing left of the text selects whole rows
  TDragMode SelDragMode = dmAutomatic;  // dragging the selection starts by itself
  bool SelMove = true;                  // the selection may be dragged
  bool SoftTab = false;                 // Tab inserts spaces

  TEditorCaretStyle Style() const { return FStyle; }
  void SetStyle(TEditorCaretStyle Value);

  bool TabIndent = false;  // automatic indentation uses tabs

  // Always 2, 4, 6 or 8: the setter clamps to 2..8 and rounds down to even.
  int TabSpaceCount() const { return FTabSpaceCount; }
  void SetTabSpaceCount(int Value);

 private:
  TEditorCursors FCursors;
  TEditorCaretStyle FStyle = csDefault;
  int FTabSpaceCount = 8;
};

}  // namespace tarn
