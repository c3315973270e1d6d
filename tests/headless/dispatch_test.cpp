// Messages go through WndProc; the platform's handling raises the key and
// mouse events and ends in the default handling.
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "mouse_conformance.h"

namespace tarn::testing {
namespace {

using Dispatch = HeadlessTest;

// Sends messages to recording controls, directly with Perform or through their headless windows,
// and checks the events raised, the answers returned and the state left behind. Handlers get keys
// by reference and can change or cancel them. A left press sets the held state and the capture,
// and the matching release or a loss of capture clears both. The last groups run checks shared
// with the other backend through a send function.
TEST_F(Dispatch, PerformCallsWndProcDirectlyAndReturnsItsResult) {
  TRecordingControl control;
  control.Answers[WM_USER + 1] = 1234;
  // Without a window: WndProc still runs, unanswered messages give 0.
  EXPECT_EQ(control.Perform(WM_USER + 1, 5, -6), 1234);
  EXPECT_EQ(control.Perform(WM_USER + 2), 0);
  ASSERT_EQ(control.Received.size(), 2u);
  EXPECT_EQ(control.Received[0].WParam, 5u);
  EXPECT_EQ(control.Received[0].LParam, -6);

  // With a window, the system's messages arrive the same way.
  Place(control, 0, 0, 100, 40);
  EXPECT_EQ(Window(control).Send(WM_USER + 1), 1234);
  EXPECT_EQ(control.Last(WM_USER + 1)->Msg, WM_USER + 1);
}

TEST_F(Dispatch, DefaultHandlerAnswersOnlyWhileAWindowExists) {
  TRecordingControl control;
  // The same message is sent twice: without a window it gives 0, and with one the default handling
  // answers HTCLIENT.
  EXPECT_EQ(control.Perform(WM_NCHITTEST), 0);
  Place(control, 0, 0, 100, 40);
  EXPECT_EQ(control.Perform(WM_NCHITTEST), static_cast<LRESULT>(HTCLIENT));
}

TEST_F(Dispatch, KeyDownEventCanCancelTheKey) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 40);
  std::vector<std::pair<uint16_t, TShiftState>> seen;
  // key is a reference, so writing to it changes the message: 0 cancels the key and another value
  // replaces it.
  control.OnKeyDown = [&](TObject* sender, uint16_t& key, TShiftState shift) {
    EXPECT_EQ(sender, &control);
    seen.push_back({key, shift});
    if (key == VK_ESCAPE) key = 0;
    if (key == 'A') key = 'B';
  };
  Headless.SetKeyDown(VK_CONTROL, true);
  TMessage esc{WM_KEYDOWN, VK_ESCAPE, 0x00010001, 0};
  // DoKeyDown returns true only for the cancelled key. A key that was merely replaced gives false
  // and goes on.
  EXPECT_TRUE(control.DoKeyDown(esc));
  EXPECT_EQ(esc.WParam, 0u) << "a cancelled key leaves 0 in the message";
  // 20000000 is bit 29 alone. Control is still down from before, so both states are expected.
  TMessage a{WM_KEYDOWN, 'A', 0x20000000, 0};
  EXPECT_FALSE(control.DoKeyDown(a));
  EXPECT_EQ(a.WParam, static_cast<WPARAM>('B')) << "a changed key is stored";
  // Control is released first, so that the third key shows Shift alone.
  Headless.SetKeyDown(VK_CONTROL, false);
  Headless.SetKeyDown(VK_SHIFT, true);
  TMessage left{WM_KEYDOWN, VK_LEFT, 0, 0};
  control.DoKeyDown(left);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].second, ssCtrl);
  EXPECT_EQ(seen[1].second, ssCtrl | ssAlt) << "Alt from bit 29 of the key data";
  EXPECT_EQ(seen[2].second, ssShift);
}

TEST_F(Dispatch, KeyPressCanChangeOrCancelTheCharacter) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 40);
  std::string typed;
  control.OnKeyPress = [&](TObject*, char& key) {
    // The character is stored before the handler edits it, so typed shows what arrived, including
    // the x that is then cancelled.
    typed.push_back(key);
    if (key == 'x') key = 0;
    if (key == 'a') key = 'b';
  };
  // The cast to unsigned char keeps bytes from 80 up from being sign-extended in the message
  // argument.
  for (char c : std::string("axc")) Window(control).Send(WM_CHAR, static_cast<unsigned char>(c));
  EXPECT_EQ(typed, "axc");
  // Lead and trail bytes of a double-byte character arrive one per message.
  Window(control).Send(WM_CHAR, 0x82);
  Window(control).Send(WM_CHAR, 0xA0);
  EXPECT_EQ(typed, "axc\x82\xa0");
}

TEST_F(Dispatch, LeftButtonIsHeldBetweenDownAndUpAndCapturesTheMouse) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 40);
  THeadlessWindow& w = Window(control);
  std::vector<std::string> events;
  control.OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    // The events become strings so that their order can be compared along with their values. In
    // the shift state 8 is the left button, 16 the right one and 1 is Shift, so left with Shift
    // gives 9.
    events.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " +
                     std::to_string(x) + "," + std::to_string(y));
  };
  control.OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
    events.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
  };
  control.OnClick = [&](TObject*) { events.push_back("click"); };
  control.OnMouseMove = [&](TObject*, TShiftState s, int x, int y) {
    events.push_back("move " + std::to_string(s) + " " + std::to_string(x) + "," +
                     std::to_string(y));
  };

  EXPECT_FALSE(control.LeftButtonHeld());
  w.Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MakeLParam(10, 20));
  EXPECT_TRUE(control.LeftButtonHeld());
  EXPECT_TRUE(control.MouseCapture());
  // The x of -3 lies outside the control and must arrive with its sign, as happens while the mouse
  // is captured.
  w.Send(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(-3, 25));
  w.Send(WM_LBUTTONUP, 0, MakeLParam(12, 21));
  EXPECT_FALSE(control.LeftButtonHeld());
  EXPECT_FALSE(control.MouseCapture());
  // The click comes before the up event, and both belong to the same release.
  EXPECT_EQ(events,
            (std::vector<std::string>{"down 0 9 10,20", "move 8 -3,25", "click", "up 0 12,21"}));

  // Released outside the client area: no click.
  events.clear();
  // The press is inside, but the release at x = 150 is past the width of 100.
  w.Send(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(10, 20));
  w.Send(WM_LBUTTONUP, 0, MakeLParam(150, 20));
  EXPECT_EQ(events, (std::vector<std::string>{"down 0 8 10,20", "up 0 150,20"}));

  // The right button neither holds the left state nor clicks.
  events.clear();
  w.Send(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(1, 2));
  EXPECT_FALSE(control.LeftButtonHeld());
  w.Send(WM_RBUTTONUP, 0, MakeLParam(1, 2));
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 16 1,2", "up 1 1,2"}));
  EXPECT_EQ(control.Count(WM_CONTEXTMENU), 1) << "the default handling asks for the context menu";
}

TEST_F(Dispatch, DoubleClickFiresAndMarksTheShiftState) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 40);
  int dbl = 0, clicks = 0;
  TShiftState downShift = 0;
  control.OnDblClick = [&](TObject*) { ++dbl; };
  control.OnClick = [&](TObject*) { ++clicks; };
  control.OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int, int) { downShift = s; };
  Window(control).Send(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(5, 5));
  EXPECT_EQ(dbl, 1);
  // Tested as a bit, because the left button is part of the same state.
  EXPECT_TRUE(downShift & ssDouble);
  EXPECT_TRUE(control.LeftButtonHeld());
  Window(control).Send(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_EQ(clicks, 0) << "the up after a double click is no click";
}

TEST_F(Dispatch, LosingTheCaptureEndsTheHeldButton) {
  TRecordingControl control, other;
  Place(control, 0, 0, 100, 40);
  Place(other, 0, 50, 100, 40);
  Window(control).Send(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  ASSERT_TRUE(control.LeftButtonHeld());
  // Taking the capture for another control sends WM_CAPTURECHANGED to the first one, and that
  // message ends the hold.
  other.SetMouseCapture(true);
  EXPECT_EQ(control.Count(WM_CAPTURECHANGED), 1);
  EXPECT_FALSE(control.LeftButtonHeld());
  int clicks = 0;
  control.OnClick = [&](TObject*) { ++clicks; };
  // The release is inside the control, yet it gives no click, because the hold is already over.
  Window(control).Send(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_EQ(clicks, 0);
}

// The mouse checks both backends share, over the headless windows.
conformance::TSendMessage HeadlessSend() {
  // Lets the shared checks send messages without knowing the backend. The control must already
  // have a window, since the result of HeadlessWindowOf is used at once.
  return [](TWinControl& control, uint32_t msg, WPARAM wParam, LPARAM lParam) {
    return HeadlessWindowOf(control)->Send(msg, wParam, lParam);
  };
}

TEST_F(Dispatch, LeftButtonIsHeldFromTheArrivalOfThePress) {
  conformance::LeftButtonIsHeldFromTheArrivalOfThePress(Form, HeadlessSend());
}
TEST_F(Dispatch, AButtonUpSentWhilePressingEndsTheHold) {
  conformance::AButtonUpSentWhilePressingEndsTheHold(Form, HeadlessSend());
}
TEST_F(Dispatch, EveryLeftButtonUpClearsTheHold) {
  conformance::EveryLeftButtonUpClearsTheHold(Form, HeadlessSend());
}
TEST_F(Dispatch, TheWheelGoesUpToTheParent) {
  conformance::TheWheelGoesUpToTheParent(Form, HeadlessSend());
}

TEST_F(Dispatch, FocusMessagesRaiseEnterAndExit) {
  TRecordingControl a, b;
  Place(a, 0, 0, 50, 50);
  Place(b, 60, 0, 50, 50);
  std::vector<std::string> events;
  a.OnEnter = [&](TObject*) { events.push_back("enter a"); };
  a.OnExit = [&](TObject*) { events.push_back("exit a"); };
  b.OnEnter = [&](TObject*) { events.push_back("enter b"); };
  a.SetFocus();
  // Moving the focus must raise the exit of a before the enter of b.
  b.SetFocus();
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
  // wParam names the other window.
  EXPECT_EQ(a.Last(WM_KILLFOCUS)->WParam, Window(b).Id());
  EXPECT_EQ(b.Last(WM_SETFOCUS)->WParam, Window(a).Id());
}

}  // namespace
}  // namespace tarn::testing
