// The base of our thin common controls: a control whose window is one of
// comctl32's classes (superclassed under a name of ours, so that its messages
// reach the control first and the system's procedure does the rest, its own
// painting and background included).
#pragma once

#include <windows.h>

#include <string>

#include "platform/window/win_control.h"

namespace tarn {

class TWin32CommonControl : public TWinControl {
 public:
  // ClassName: ours; SystemClass: comctl32's (registered here on first use).
  TWin32CommonControl(const std::string& ClassName, std::string SystemClass);

  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  // SendMessageA to the window; 0 without one.
  LRESULT Send(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) const;

 private:
  std::string FSystemClass;
};

}  // namespace tarn
