// TEditorProp: one complete set of editor settings held apart from any
// editor (the program's defaults, the preferences dialog's scratch copy).
// It owns its settings objects and installs no change handlers on them;
// copies to and from editors and other carriers are complete snapshots.
// It holds the same settings as an editor (TPropEditor), so that a copy in
// either direction is one walk over the table of settings (Fields).
//
// Copying stops silently at the first setting that fails (for instance a
// bracket collection over its limit): the destination keeps what was
// copied up to there.
#pragma once

#include <tuple>

#include "editor/settings/carrier/carried_setting.h"
#include "editor/settings/carrier/prop_editor.h"
#include "editor/settings/wrap_option.h"
#include "platform/portable/persistent.h"

namespace tarn {

class TEditorProp : public TPersistent, public TPropEditor {
 public:
  explicit TEditorProp(TObject* Owner = nullptr);
  TEditorProp(const TEditorProp&) = delete;
  TEditorProp& operator=(const TEditorProp&) = delete;

  std::string ClassName() const override { return "TEditorProp"; }
  TObject* Owner() const { return FOwner; }

  // --- Published, in stored order -----------------------------------------
  TColor Color() const override { return FColor; }
  void SetColor(TColor Value) override;
  TEditorCaret& Caret() { return FCaret; }
  const TEditorCaret& Caret() const override { return FCaret; }
  void SetCaret(const TEditorCaret& Value) override { FCaret.Assign(&Value); }
  TFont& Font() { return FFont; }
  const TFont& Font() const override { return FFont; }
  void SetFont(const TFont& Value) override { FFont.Assign(&Value); }
  TEditorLeftbar& Leftbar() { return FLeftbar; }
  const TEditorLeftbar& Leftbar() const override { return FLeftbar; }
  void SetLeftbar(const TEditorLeftbar& Value) override { FLeftbar.Assign(&Value); }
  TEditorMargin& Margin() { return FMargin; }
  const TEditorMargin& Margin() const override { return FMargin; }
  void SetMargin(const TEditorMargin& Value) override { FMargin.Assign(&Value); }
  TEditorMarks& Marks() { return FMarks; }
  const TEditorMarks& Marks() const override { return FMarks; }
  void SetMarks(const TEditorMarks& Value) override { FMarks.Assign(&Value); }
  // Sorted, duplicates ignored.
  TStringList& ReserveWordList() { return FReserveWordList; }
  const TStringList& ReserveWordList() const override { return FReserveWordList; }
  void SetReserveWordList(const TStrings& Value) override { FReserveWordList.Assign(&Value); }
  TEditorRuler& Ruler() { return FRuler; }
  const TEditorRuler& Ruler() const override { return FRuler; }
  void SetRuler(const TEditorRuler& Value) override { FRuler.Assign(&Value); }
  TScrollStyle ScrollBars() const override { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value) override;
  // Its owner is this carrier.
  TEditorViewInfo& View() { return FView; }
  const TEditorViewInfo& View() const override { return FView; }
  void SetView(const TEditorViewInfo& Value) override { FView.Assign(&Value); }
  bool WordWrap() const override { return FWordWrap; }
  void SetWordWrap(bool Value) override;
  TEditorWrapOption& WrapOption() { return FWrapOption; }
  const TEditorWrapOption& WrapOption() const override { return FWrapOption; }
  void SetWrapOption(const TEditorWrapOption& Value) override { FWrapOption.Assign(&Value); }

  // The settings in stored order, the order of every copy. Their
  // construction defaults are those of the members below.
  static constexpr auto Fields() {
    using C = TEditorProp;
    using E = TPropEditor;
    return std::tuple{
        CarriedSetting("Color", &C::FColor, &E::Color, &E::SetColor),
        CarriedSetting("Caret", &C::FCaret, &E::Caret, &E::SetCaret),
        CarriedSetting("Font", &C::FFont, &E::Font, &E::SetFont),
        CarriedSetting("Leftbar", &C::FLeftbar, &E::Leftbar, &E::SetLeftbar),
        CarriedSetting("Margin", &C::FMargin, &E::Margin, &E::SetMargin),
        CarriedSetting("Marks", &C::FMarks, &E::Marks, &E::SetMarks),
        CarriedSetting("ReserveWordList", &C::FReserveWordList, &E::ReserveWordList,
                       &E::SetReserveWordList),
        CarriedSetting("Ruler", &C::FRuler, &E::Ruler, &E::SetRuler),
        CarriedSetting("ScrollBars", &C::FScrollBars, &E::ScrollBars, &E::SetScrollBars),
        CarriedSetting("View", &C::FView, &E::View, &E::SetView),
        CarriedSetting("WordWrap", &C::FWordWrap, &E::WordWrap, &E::SetWordWrap),
        CarriedSetting("WrapOption", &C::FWrapOption, &E::WrapOption, &E::SetWrapOption),
    };
  }

  // --- Change callbacks, called after a setter stored a different value ----
  TNotifyEvent OnColorChanged;
  TNotifyEvent OnScrollBarsChanged;
  TNotifyEvent OnWordWrapChanged;

  // --- Copying --------------------------------------------------------------
  // From another carrier (any other class fails with the assign error).
  void Assign(const TPersistent* Source) override;
  // From an editor (or a carrier): the settings in the order of Fields.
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
