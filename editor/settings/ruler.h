// The ruler above the text: colours, edge line, the spacing of its long
// marks (GaugeRange, always 8 or 10) and visibility.
#pragma once

#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

class TEditorRuler : public TNotifyPersistent {
 public:
  TEditorRuler();
  TEditorRuler(const TEditorRuler&) = delete;
  TEditorRuler& operator=(const TEditorRuler&) = delete;

  std::string ClassName() const override { return "TEditorRuler"; }
  void Assign(const TPersistent* Source) override;

  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool Edge() const { return FEdge; }
  void SetEdge(bool Value);
  // Clamped to 8..10 and rounded down to even.
  int GaugeRange() const { return FGaugeRange; }
  void SetGaugeRange(int Value);
  // Colour of the caret-position mark.
  TColor MarkColor() const { return FMarkColor; }
  void SetMarkColor(TColor Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  static constexpr auto Fields() {
    using C = TEditorRuler;
    return std::tuple{
        SetterField("BkColor", &C::FBkColor, clBtnFace, &C::SetBkColor),
        SetterField("Color", &C::FColor, clBtnText, &C::SetColor),
        SetterField("Edge", &C::FEdge, true, &C::SetEdge),
        SetterField("GaugeRange", &C::FGaugeRange, 10, &C::SetGaugeRange),
        SetterField("MarkColor", &C::FMarkColor, clBtnText, &C::SetMarkColor),
        SetterField("Visible", &C::FVisible, false, &C::SetVisible),
    };
  }

 private:
  TColor FBkColor{};
  TColor FColor{};
  bool FEdge{};
  int FGaugeRange{};
  TColor FMarkColor{};
  bool FVisible{};
};

}  // namespace tarn
