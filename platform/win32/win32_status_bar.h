// A status bar (msctls_statusbar32) of panels, each with a width, an
// alignment and a text; the last panel takes the rest of the width. The
// panels are kept without a window too.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32_common_control.h"

namespace tarn {

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

struct TStatusPanel {
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
  std::string Text;
};

class TStatusBar : public TWin32CommonControl {
 public:
  TStatusBar();

  int PanelCount() const { return static_cast<int>(FPanels.size()); }
  const TStatusPanel& Panel(int Index) const { return FPanels.at(Index); }
  void AddPanel(TStatusPanel Panel);
  void SetPanelText(int Index, const std::string& Text);

  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  void UpdateParts();
  void UpdateText(int Index);

  std::vector<TStatusPanel> FPanels;
};

}  // namespace tarn
