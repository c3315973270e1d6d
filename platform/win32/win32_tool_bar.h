// A flat tool bar (ToolbarWindow32) of image buttons and separators, with
// comctl32's standard small images and a tooltip per button showing the
// short part of its hint. Buttons are added before the window exists or
// after; a button's click runs its OnClick.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32_common_control.h"

namespace tarn {

struct TToolButton {
  std::string Name;
  int ImageIndex = -1;  // one of comctl32's STD_* images; -1 for a separator
  std::string Hint;     // "short|long": the tooltip shows the short part
  bool Enabled = true;
  TNotifyEvent OnClick;

  bool Separator() const { return ImageIndex < 0; }
};

class TToolBar : public TWin32CommonControl {
 public:
  // The command number of button i: kFirstCommand + i.
  static constexpr int kFirstCommand = 0x7E00;

  TToolBar();

  int ButtonWidth = 26;
  int ButtonHeight = 22;

  int ButtonCount() const { return static_cast<int>(FButtons.size()); }
  TToolButton& Button(int Index) { return FButtons.at(Index); }
  // The first button with the name; throws EListError when there is none.
  TToolButton& Button(const std::string& Name);
  void AddButton(TToolButton Button);
  void SetEnabled(const std::string& Name, bool Enabled);
  void SetHint(const std::string& Name, const std::string& Hint);

  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  void AddToWindow(int Index);
  void UpdateTip(int Index);

  std::vector<TToolButton> FButtons;
};

}  // namespace tarn
