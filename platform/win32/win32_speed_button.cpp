/*
 * A flat push button that turns a BN_CLICKED notification into a call of OnClick.
 */
#include "platform/win32/win32_speed_button.h"

#include "platform/window/control_messages.h"

namespace tarn {

TSpeedButton::TSpeedButton() : TWin32CommonControl("TSpeedButton", "Button") {}

void TSpeedButton::CreateParams(TCreateParams& Params) {
  TWin32CommonControl::CreateParams(Params);
  Params.Style |= BS_PUSHBUTTON | BS_FLAT;
}

void TSpeedButton::WndProc(TMessage& Message) {
  if (Message.Msg == CN_COMMAND) {
    // Other notification codes are dropped: CN_COMMAND ends in this branch whatever its code.
    if (HIWORD(Message.WParam) == BN_CLICKED && OnClick) OnClick(this);
    Message.Result = 0;
    return;
  }
  TWin32CommonControl::WndProc(Message);
}

}  // namespace tarn
