// The caret's behaviour and shape, and the mouse cursors (Cursors).
// Most options are plain fields read by the editor when it needs them;
// Style and TabSpaceCount have setters that notify.
#pragma once

#include <cstdint>

#include "editor/settings/cursors.h"
#include "editor/settings/field_table.h"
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
  // Copies TabSpaceCount as it is, without the setter's rule.
  void Assign(const TPersistent* Source) override;

  // Direct fields, in published order; defaults in Fields.
  bool AutoCursor{};         // the editor picks the mouse cursor by position
  bool AutoIndent{};         // Enter copies the indentation
  bool BackSpaceUnIndent{};  // Backspace in leading blanks un-indents

  TEditorCursors& Cursors() { return FCursors; }
  const TEditorCursors& Cursors() const { return FCursors; }
  void SetCursors(const TEditorCursors& Value) { FCursors.Assign(&Value); }

  bool FreeCaret{};  // the caret may stand right of a row's end
  bool InTab{};      // the caret may stand inside a tab's fill
  bool KeepCaret{};  // vertical moves keep the remembered column
  bool LockScroll{};
  bool NextLine{};          // Left/Right cross to the neighbouring row
  bool PrevSpaceIndent{};   // Enter on an empty line indents like the last text line
  bool RowSelect{};         // pressing left of the text selects whole rows
  TDragMode SelDragMode{};  // dragging the selection starts by itself
  bool SelMove{};           // the selection may be dragged
  bool SoftTab{};           // Tab inserts spaces

  TEditorCaretStyle Style() const { return FStyle; }
  void SetStyle(TEditorCaretStyle Value);

  bool TabIndent{};  // automatic indentation uses tabs

  // Always 2, 4, 6 or 8: the setter clamps to 2..8 and rounds down to even.
  int TabSpaceCount() const { return FTabSpaceCount; }
  void SetTabSpaceCount(int Value);

  static constexpr auto Fields() {
    using C = TEditorCaret;
    return std::tuple{
        DirectField("AutoCursor", &C::AutoCursor, true),
        DirectField("AutoIndent", &C::AutoIndent, true),
        DirectField("BackSpaceUnIndent", &C::BackSpaceUnIndent, true),
        ObjectField("Cursors", &C::FCursors),
        DirectField("FreeCaret", &C::FreeCaret, true),
        DirectField("InTab", &C::InTab, false),
        DirectField("KeepCaret", &C::KeepCaret, false),
        DirectField("LockScroll", &C::LockScroll, false),
        DirectField("NextLine", &C::NextLine, false),
        DirectField("PrevSpaceIndent", &C::PrevSpaceIndent, false),
        DirectField("RowSelect", &C::RowSelect, true),
        DirectField("SelDragMode", &C::SelDragMode, dmAutomatic),
        DirectField("SelMove", &C::SelMove, true),
        DirectField("SoftTab", &C::SoftTab, false),
        SetterField("Style", &C::FStyle, csDefault, &C::SetStyle),
        DirectField("TabIndent", &C::TabIndent, false),
        SetterField("TabSpaceCount", &C::FTabSpaceCount, 8, &C::SetTabSpaceCount),
    };
  }

 private:
  TEditorCursors FCursors;
  TEditorCaretStyle FStyle{};
  int FTabSpaceCount{};
};

}  // namespace tarn
