/*
 * Puts a TWinControl on top of a system control class: the constructor loads the common controls
 * and sets the class name, CreateParams passes the system class on, and Send talks to the window
 * once there is one.
 */
#include "platform/win32/win32_common_control.h"

#include <commctrl.h>

#include "platform/win32/win32_window.h"

namespace tarn {
namespace {

void InitCommonControlsOnce() {
  // The static's initialiser runs once per process, for the first control built.
  static const bool done = [] {
    INITCOMMONCONTROLSEX init{};
    init.dwSize = sizeof(init);
    init.dwICC = ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_WIN95_CLASSES;
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)done;
}

}  // namespace

TWin32CommonControl::TWin32CommonControl(const std::string& ClassName, std::string SystemClass)
    : FSystemClass(std::move(SystemClass)) {
  InitCommonControlsOnce();
  SetWinClassName(ClassName);
}

void TWin32CommonControl::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.SystemClassName = FSystemClass;
}

void TWin32CommonControl::WndProc(TMessage& Message) {
  // The control paints its own background.
  if (Message.Msg == WM_ERASEBKGND) {
    // Going straight to DefaultHandler keeps TWinControl::WndProc from seeing the erase message.
    DefaultHandler(Message);
    return;
  }
  TWinControl::WndProc(Message);
}

LRESULT TWin32CommonControl::Send(UINT Msg, WPARAM WParam, LPARAM LParam) const {
  HWND window = HwndOf(*this);
  return window ? SendMessageA(window, Msg, WParam, LParam) : 0;
}

}  // namespace tarn
