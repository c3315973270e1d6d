// One colour class: text colour, background colour and font style.
#pragma once

#include "editor/settings/notify_persistent.h"
#include "editor/settings/settings_types.h"

namespace tarn {

class TEditorColor : public TNotifyPersistent {
 public:
  TEditorColor() = default;
  TEditorColor(TColor BkColor, TColor Color) : FBkColor(BkColor), FColor(Color) {}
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

 private:
  TColor FBkColor = clWindow;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
};

}  // namespace tarn
