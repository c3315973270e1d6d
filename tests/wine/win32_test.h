// The fixture the Windows-backend tests share: the Windows platform installed
// and a shown, active form to parent controls.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "platform/window/form.h"

namespace tarn::testing {

class Win32Test : public ::testing::Test {
 protected:
  Win32Test() : Scope(Win32) {
    Form.SetBounds(40, 40, 640, 480);
    Form.Show();
    Form.HandleNeeded();
    SetForegroundWindow(HwndOf(Form));
    Win32.ProcessMessages();
  }

  TWin32Platform Win32;
  TPlatformScope Scope;
  TForm Form;
};

}  // namespace tarn::testing
