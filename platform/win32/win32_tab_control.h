// A tab control (SysTabControl32) of captions: it never takes the keyboard
// focus and shows no tooltips. Its pages are the caller's: child controls
// placed over DisplayRect. OnChange fires after the user selected a tab
// (not after SetTabIndex). The tabs are kept without a window too.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32_common_control.h"

namespace tarn {

class TTabControl : public TWin32CommonControl {
 public:
  TTabControl();

  int TabCount() const { return static_cast<int>(FTabs.size()); }
  const std::string& TabCaption(int Index) const { return FTabs.at(Index); }
  void SetTabCaption(int Index, const std::string& Caption);
  void InsertTab(int Index, const std::string& Caption);
  void DeleteTab(int Index);
  // -1 while there is no tab.
  int TabIndex() const { return FTabIndex; }
  void SetTabIndex(int Index);
  // The area inside the frame, below the tabs, in the control's client coordinates.
  TRect DisplayRect() const;

  TNotifyEvent OnChange;

  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

 private:
  std::vector<std::string> FTabs;
  int FTabIndex = -1;
};

}  // namespace tarn
