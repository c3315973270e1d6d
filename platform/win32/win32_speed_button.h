// A small flat push button with a caption (a superclassed "Button"): what
// a tool bar's corner holds. OnClick fires when it is pressed.
#pragma once

#include "platform/win32/win32_common_control.h"

namespace tarn {

class TSpeedButton : public TWin32CommonControl {
 public:
  TSpeedButton();
  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
};

}  // namespace tarn
