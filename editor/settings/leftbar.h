// The strip left of the text with the line numbers: colours, edge line,
// digit count (Column, 1..8), margins around the numbers and how the
// numbers are counted and shown.
#pragma once

#include <cstdint>

#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

// Number display rows, or logical lines.
enum TEditorShowNumberMode : uint8_t { nmRow, nmLine };

class TEditorLeftbar : public TNotifyPersistent {
 public:
  TEditorLeftbar();
  TEditorLeftbar(const TEditorLeftbar&) = delete;
  TEditorLeftbar& operator=(const TEditorLeftbar&) = delete;

  std::string ClassName() const override { return "TEditorLeftbar"; }
  void Assign(const TPersistent* Source) override;

  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // Number of digits, clamped to 1..8.
  int Column() const { return FColumn; }
  void SetColumn(int Value);
  bool Edge() const { return FEdge; }
  void SetEdge(bool Value);
  // Pixels left of the numbers.
  int LeftMargin() const { return FLeftMargin; }
  void SetLeftMargin(int Value);
  // Pixels right of the numbers.
  int RightMargin() const { return FRightMargin; }
  void SetRightMargin(int Value);
  bool ShowNumber() const { return FShowNumber; }
  void SetShowNumber(bool Value);
  TEditorShowNumberMode ShowNumberMode() const { return FShowNumberMode; }
  void SetShowNumberMode(TEditorShowNumberMode Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // Numbering starts at 0.
  bool ZeroBase() const { return FZeroBase; }
  void SetZeroBase(bool Value);
  // Numbers are padded with leading zeros.
  bool ZeroLead() const { return FZeroLead; }
  void SetZeroLead(bool Value);

  static constexpr auto Fields() {
    using C = TEditorLeftbar;
    return std::tuple{
        SetterField("BkColor", &C::FBkColor, clBtnFace, &C::SetBkColor),
        SetterField("Color", &C::FColor, clWindowText, &C::SetColor),
        SetterField("Column", &C::FColumn, 4, &C::SetColumn),
        SetterField("Edge", &C::FEdge, true, &C::SetEdge),
        SetterField("LeftMargin", &C::FLeftMargin, 8, &C::SetLeftMargin),
        SetterField("RightMargin", &C::FRightMargin, 4, &C::SetRightMargin),
        SetterField("ShowNumber", &C::FShowNumber, true, &C::SetShowNumber),
        SetterField("ShowNumberMode", &C::FShowNumberMode, nmRow, &C::SetShowNumberMode),
        SetterField("Visible", &C::FVisible, false, &C::SetVisible),
        SetterField("ZeroBase", &C::FZeroBase, false, &C::SetZeroBase),
        SetterField("ZeroLead", &C::FZeroLead, false, &C::SetZeroLead),
    };
  }

 private:
  TColor FBkColor{};
  TColor FColor{};
  int FColumn{};
  bool FEdge{};
  int FLeftMargin{};
  int FRightMargin{};
  bool FShowNumber{};
  TEditorShowNumberMode FShowNumberMode{};
  bool FVisible{};
  bool FZeroBase{};
  bool FZeroLead{};
};

}  // namespace tarn
