// One colour class: text colour, background colour and font style.
#pragma once

#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

class TEditorColor : public TNotifyPersistent {
 public:
  TEditorColor();
  // The delegated constructor runs first, so the style keeps its table default and only the two
  // colours are replaced. They are written straight to the fields, without SetField. Both
  // parameters have the same type and the background comes first, so swapped arguments would still
  // compile.
  TEditorColor(TColor BkColor, TColor Color) : TEditorColor() {
    FBkColor = BkColor;
    FColor = Color;
  }
  TEditorColor(const TEditorColor&) = delete;
  TEditorColor& operator=(const TEditorColor&) = delete;

  std::string ClassName() const override { return "TEditorColor"; }
  void Assign(const TPersistent* Source) override;

  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);

  // ResetFields and AssignFields work from this table, so a new property needs an entry here as
  // well as a member.
  static constexpr auto Fields() {
    using C = TEditorColor;
    return std::tuple{
        SetterField("BkColor", &C::FBkColor, clWindow, &C::SetBkColor),
        SetterField("Color", &C::FColor, clWindowText, &C::SetColor),
        SetterField("Style", &C::FStyle, TFontStyles{}, &C::SetStyle),
    };
  }

 private:
  TColor FBkColor{};
  TColor FColor{};
  TFontStyles FStyle;
};

}  // namespace tarn
