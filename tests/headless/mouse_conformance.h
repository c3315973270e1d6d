// Mouse behaviour both window backends must show: the left-button state a
// control keeps as the button messages arrive through its window, and the
// wheel a child window passes on to its parent. Each check takes a shown
// form and the backend's way of sending a message to a control's window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/portable/messages.h"
#include "platform/window/form.h"
#include "recording_control.h"

namespace tarn::conformance {

using testing::TRecordingControl;

// Sends a message to a control's window through the system (SendMessage).
using TSendMessage = std::function<LRESULT(TWinControl&, uint32_t, WPARAM, LPARAM)>;

// Handles the press before the platform does, as the editor does: records the
// held state its handlers see, and may end the press itself with a button-up.
class TPressingControl : public TRecordingControl {
 public:
  enum TSelfUp { suNone, suPerform, suSend };

  explicit TPressingControl(TSendMessage Send) : FSend(std::move(Send)) {}

  TSelfUp SelfUp = suNone;
  bool SwallowUp = false;
  std::vector<std::string> Seen;

  void WndProc(TMessage& Message) override {
    const std::string held = LeftButtonHeld() ? "1" : "0";
    switch (Message.Msg) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        Seen.push_back("press held=" + held);
        if (SelfUp == suPerform) Perform(WM_LBUTTONUP, 0, Message.LParam);
        if (SelfUp == suSend) FSend(*this, WM_LBUTTONUP, 0, Message.LParam);
        break;
      case WM_LBUTTONUP:
        Seen.push_back("release held=" + held);
        if (SwallowUp) return;
        break;
      case WM_MOUSEMOVE:
        Seen.push_back("move held=" + held);
        break;
      default:
        break;
    }
    TRecordingControl::WndProc(Message);
  }

 private:
  TSendMessage FSend;
};

// Held from the arrival of a press (single or double) to the next button-up.
inline void LeftButtonIsHeldFromTheArrivalOfThePress(TForm& Form, const TSendMessage& Send) {
  for (uint32_t press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    SCOPED_TRACE(press == WM_LBUTTONDOWN ? "down" : "double click");
    TPressingControl control(Send);
    control.SetBounds(0, 0, 100, 40);
    control.SetParent(&Form);
    Send(control, press, MK_LBUTTON, MakeLParam(5, 5));
    Send(control, WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(6, 5));
    Send(control, WM_LBUTTONUP, 0, MakeLParam(6, 5));
    Send(control, WM_MOUSEMOVE, 0, MakeLParam(7, 5));
    EXPECT_EQ(control.Seen, (std::vector<std::string>{"press held=1", "move held=1",
                                                      "release held=0", "move held=0"}));
  }
}

// A button-up the control sends itself while handling the press ends the
// hold for good: the platform's handling of the press must not raise it again.
inline void AButtonUpSentWhilePressingEndsTheHold(TForm& Form, const TSendMessage& Send) {
  for (auto selfUp : {TPressingControl::suPerform, TPressingControl::suSend}) {
    SCOPED_TRACE(selfUp == TPressingControl::suPerform ? "Perform" : "SendMessage");
    TPressingControl control(Send);
    control.SelfUp = selfUp;
    control.SetBounds(0, 0, 100, 40);
    control.SetParent(&Form);
    Send(control, WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    EXPECT_FALSE(control.LeftButtonHeld());
    Send(control, WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(20, 5));
    EXPECT_EQ(control.Seen,
              (std::vector<std::string>{"press held=1", "release held=0", "move held=0"}));
    control.SetMouseCapture(false);
  }
}

// Every left button-up clears it, also one a descendant handles without the
// platform; other buttons leave it alone.
inline void EveryLeftButtonUpClearsTheHold(TForm& Form, const TSendMessage& Send) {
  TPressingControl control(Send);
  control.SwallowUp = true;
  control.SetBounds(0, 0, 100, 40);
  control.SetParent(&Form);
  Send(control, WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  ASSERT_TRUE(control.LeftButtonHeld());
  Send(control, WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_FALSE(control.LeftButtonHeld());
  // A button-up without a press (the press went to another window) leaves it clear.
  Send(control, WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_FALSE(control.LeftButtonHeld());
  Send(control, WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  Send(control, WM_RBUTTONUP, MK_LBUTTON, MakeLParam(5, 5));
  Send(control, WM_MBUTTONUP, MK_LBUTTON, MakeLParam(5, 5));
  EXPECT_TRUE(control.LeftButtonHeld());
  control.SetMouseCapture(false);
}

// The default handling of a child passes the wheel to its parent, with its
// arguments as they came, and answers with the parent's result.
inline void TheWheelGoesUpToTheParent(TForm& Form, const TSendMessage& Send) {
  TRecordingControl outer, inner;
  outer.SetBounds(0, 0, 200, 200);
  outer.SetParent(&Form);
  inner.SetBounds(10, 10, 50, 50);
  inner.SetParent(&outer);
  outer.Answers[WM_MOUSEWHEEL] = 7;
  const WPARAM down = MakeWParam(MK_SHIFT, -120);
  EXPECT_EQ(Send(inner, WM_MOUSEWHEEL, down, MakeLParam(30, 40)), 7);
  ASSERT_EQ(outer.Count(WM_MOUSEWHEEL), 1);
  EXPECT_EQ(outer.Last(WM_MOUSEWHEEL)->WParam, down);
  EXPECT_EQ(outer.Last(WM_MOUSEWHEEL)->LParam, MakeLParam(30, 40));

  // Through Perform (no system delivery) the default handling does the same.
  EXPECT_EQ(inner.Perform(WM_MOUSEWHEEL, down, 0), 7);
  EXPECT_EQ(outer.Count(WM_MOUSEWHEEL), 2);

  // Unanswered, it goes on up to the form, which has no parent: it ends there.
  outer.Answers.clear();
  EXPECT_EQ(Send(inner, WM_MOUSEWHEEL, down, 0), 0);
  EXPECT_EQ(outer.Count(WM_MOUSEWHEEL), 3);
  inner.Answers[WM_MOUSEWHEEL] = 1;
  EXPECT_EQ(Send(inner, WM_MOUSEWHEEL, down, 0), 1);
  EXPECT_EQ(outer.Count(WM_MOUSEWHEEL), 3) << "a window that handles it keeps it";
}

}  // namespace tarn::conformance
