// A test fixture with the headless platform installed and a shown form to
// parent controls.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/window/form.h"
#include "recording_control.h"

namespace tarn::testing {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() : Scope(Headless) {
    Form.SetBounds(0, 0, 640, 480);
    Form.Show();
    Form.HandleNeeded();
  }

  // A recording control of the given bounds on the form, with its window.
  void Place(TRecordingControl& Control, int Left, int Top, int Width, int Height) {
    Control.SetBounds(Left, Top, Width, Height);
    Control.SetParent(&Form);
  }
  THeadlessWindow& Window(const TWinControl& Control) {
    THeadlessWindow* w = HeadlessWindowOf(Control);
    if (!w) throw std::runtime_error("control has no headless window");
    return *w;
  }

  THeadlessPlatform Headless;
  TPlatformScope Scope;
  TForm Form;
};

}  // namespace tarn::testing
