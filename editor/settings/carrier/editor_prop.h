// TEditorProp: one complete set of editor settings held apart from any
// editor (the program's defaults, the preferences dialog's scratch copy).
// It owns its settings objects and installs no change handlers on them;
// copies to and from editors and other carriers are complete snapshots.
//
// Copying stops silently at the first setting that fails (for instance a
// bracket collection over its limit): the destination keeps what was
// copied up to there.
#pragma once

#include "editor/settings/wrap_option.h"
#include "editor/settings/carrier/prop_editor.h"
#include "platform/portable/persistent.h"

namespace tarn {

class TEditorProp : public TPersistent {
 public:
  explicit TEditorProp(TObject* Owner = nullptr);
  TEditorProp(const TEditorProp&) = delete;
  TEditorProp& operator=(const TEditorProp&) = delete;

  std::string ClassName() const override { return "TEditorProp"; }
  TObject* Owner() const { return FOwner; }

  // --- Published, in stored order -----------------------------------------
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TEditorCaret& Caret() { return FCaret; }
  const TEditorCaret& Caret() const { return FCaret; }
  void SetCaret(const TEditorCaret& Value) { FCaret.Assign(&Value); }
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& Value) { FFont.Assign(&Value); }
  TEditorLeftbar& Leftbar() { return FLeftbar; }
  const TEditorLeftbar& Leftbar() const { return FLeftbar; }
  void SetLeftbar(const TEditorLeftbar& Value) { FLeftbar.Assign(&Value); }
  TEditorMargin& Margin() { return FMargin; }
  const TEditorMargin& Margin() const { return FMargin; }
  void SetMargin(const TEditorMargin& Value) { FMargin.Assign(&Value); }
  TEditorMarks& Marks() { return FMarks; }
  const TEditorMarks& Marks() const { return FMarks; }
  void SetMarks(const TEditorMarks& Value) { FMarks.Assign(&Value); }
  // Sorted, duplicates ignored.
  TStringList& ReserveWordList() { return FReserveWordList; }
  const TStringList& ReserveWordList() const { return FReserveWordList; }
  void SetReserveWordList(const TStrings& Value) { FReserveWordList.Assign(&Value); }
  TEditorRuler& Ruler() { return FRuler; }
  const TEditorRuler& Ruler() const { return FRuler; }
  void SetRuler(const TEditorRuler& Value) { FRuler.Assign(&Value); }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  // Its owner is this carrier.
  TEditorViewInfo& View() { return FView; }
  const TEditorViewInfo& View() const { return FView; }
  void SetView(const TEditorViewInfo& Value) { FView.Assign(&Value); }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  TEditorWrapOption& WrapOption() { return FWrapOption; }
  const TEditorWrapOption& WrapOption() const { return FWrapOption; }
  void SetWrapOption(const TEditorWrapOption& Value) { FWrapOption.Assign(&Value); }

  // --- Change callbacks, called after a setter stored a different value ----
  TNotifyEvent OnColorChanged;
  TNotifyEvent OnScrollBarsChanged;
  TNotifyEvent OnWordWrapChanged;

  // --- Copying --------------------------------------------------------------
  // From another carrier (any other class fails with the assign error).
  void Assign(const TPersistent* Source) override;
  // From an editor: colour, caret, font, left bar, margin, marks, reserved
  // words, ruler, scroll bars, view, word wrap, wrap options, in this order.
  void Assign(const TPropEditor& Source);
  // Into an editor. Word wrap last: on, the wrap options go first so the
  // editor wraps with them; off, wrapping stops before the options change.
  void AssignTo(TPropEditor& Dest) const;
  // Into another carrier, in the order of Assign.
  void AssignTo(TEditorProp& Dest) const { Dest.Assign(this); }

 protected:
  void AssignTo(TPersistent* Dest) const override;

 private:
  TObject* FOwner;
  TColor FColor = clWindow;
  TEditorCaret FCaret;
  TFont FFont;
  TEditorLeftbar FLeftbar;
  TEditorMargin FMargin;
  TEditorMarks FMarks;
  TStringList FReserveWordList;
  TEditorRuler FRuler;
  TScrollStyle FScrollBars = ssNone;
  TEditorViewInfo FView;
  bool FWordWrap = false;
  TEditorWrapOption FWrapOption;
};

}  // namespace tarn
