// The shared mouse checks (headless/mouse_conformance.h) on real windows:
// button messages and the wheel sent through the system.
#include <windows.h>

#include <gtest/gtest.h>

#include "headless/mouse_conformance.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

conformance::TSendMessage SystemSend() {
  return [](TWinControl& control, uint32_t msg, WPARAM wParam, LPARAM lParam) {
    return static_cast<LRESULT>(SendMessageA(HwndOf(control), msg, wParam, lParam));
  };
}

using Win32Mouse = Win32Test;

TEST_F(Win32Mouse, LeftButtonIsHeldFromTheArrivalOfThePress) {
  conformance::LeftButtonIsHeldFromTheArrivalOfThePress(Form, SystemSend());
}
TEST_F(Win32Mouse, AButtonUpSentWhilePressingEndsTheHold) {
  conformance::AButtonUpSentWhilePressingEndsTheHold(Form, SystemSend());
}
TEST_F(Win32Mouse, EveryLeftButtonUpClearsTheHold) {
  conformance::EveryLeftButtonUpClearsTheHold(Form, SystemSend());
}
TEST_F(Win32Mouse, TheWheelGoesUpToTheParent) {
  conformance::TheWheelGoesUpToTheParent(Form, SystemSend());
}

}  // namespace
}  // namespace tarn::testing
