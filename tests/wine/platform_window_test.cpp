// The Windows backend under Wine: a real form and real controls. The shared
// behaviour checks (headless/window_conformance.h) run here against the real
// API; the rest reads back through the native API what the control asked.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "headless/window_conformance.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

using Win32Conformance = Win32Test;

// The Win32Conformance tests hold no expectations of their own: each hands the fixture's Form to
// the shared check of the same name, so a changed rule belongs in the shared header and not here.
TEST_F(Win32Conformance, ClientAreaFollowsFrameAndScrollBars) {
  conformance::ClientAreaFollowsFrameAndScrollBars(Form);
}
TEST_F(Win32Conformance, CreationMessagesArriveInOrder) {
  conformance::CreationMessagesArriveInOrder(Form);
}
TEST_F(Win32Conformance, BoundsChangesSendSizeAndMove) {
  conformance::BoundsChangesSendSizeAndMove(Form);
}
TEST_F(Win32Conformance, ScrollInfoFollowsTheSystemRules) {
  conformance::ScrollInfoFollowsTheSystemRules(Form);
}
TEST_F(Win32Conformance, CaretBelongsToTheWindowThatMadeIt) {
  conformance::CaretBelongsToTheWindowThatMadeIt(Form);
}
TEST_F(Win32Conformance, ScrollWindowUncoversAndMovesTheCaret) {
  conformance::ScrollWindowUncoversAndMovesTheCaret(Form);
}
TEST_F(Win32Conformance, UpdatePaintsTheInvalidRectangle) {
  conformance::UpdatePaintsTheInvalidRectangle(Form);
}
TEST_F(Win32Conformance, FocusMovesWithKillThenSet) {
  conformance::FocusMovesWithKillThenSet(Form);
}
TEST_F(Win32Conformance, ClassStyleComesFromTheFirstWindowOfItsClass) {
  conformance::ClassStyleComesFromTheFirstWindowOfItsClass(Form);
}
// The one shared check here that takes no form.
TEST_F(Win32Conformance, ImagesCombineWithRasterOperations) {
  conformance::ImagesCombineWithRasterOperations();
}

using Win32Window = Win32Test;

TEST_F(Win32Window, SystemMessagesReachWndProcAndReturnItsResult) {
  TRecordingControl control;
  control.SetBounds(0, 0, 100, 50);
  control.SetParent(&Form);
  HWND hwnd = HwndOf(control);
  ASSERT_NE(hwnd, nullptr);
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof(name));
  EXPECT_STREQ(name, "TRecordingControl");

  // Answers maps a message number to the result the control gives for it, so 99 must come back
  // through the system's SendMessageA, with both parameters arriving unchanged.
  control.Answers[WM_USER + 7] = 99;
  EXPECT_EQ(SendMessageA(hwnd, WM_USER + 7, 11, 22), 99);
  const TMessage* got = control.Last(WM_USER + 7);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->WParam, 11u);
  EXPECT_EQ(got->LParam, 22);

  // Posted messages arrive through the message loop.
  PostMessageA(hwnd, WM_USER + 8, 5, 6);
  // PostMessageA only queues the message, so the count stays 0 until ProcessMessages runs the
  // loop.
  EXPECT_EQ(control.Count(WM_USER + 8), 0);
  Win32.ProcessMessages();
  EXPECT_EQ(control.Count(WM_USER + 8), 1);

  // Unanswered messages get the system's default handling.
  SetWindowTextA(hwnd, "abc");
  char text[16] = {};
  // WM_GETTEXT takes the buffer size with room for the terminator but returns the length without
  // it: 16 goes in and 3 comes back for "abc".
  EXPECT_EQ(SendMessageA(hwnd, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text)), 3);
  EXPECT_STREQ(text, "abc");
}

TEST_F(Win32Window, ExceptionInADispatchedMessageIsRethrownByTheLoop) {
  TRecordingControl control;
  control.SetBounds(0, 0, 100, 50);
  control.SetParent(&Form);
  control.OnMessage = [](const TMessage& m) {
    if (m.Msg == WM_USER + 9) throw std::runtime_error("from a handler");
  };
  PostMessageA(HwndOf(control), WM_USER + 9, 0, 0);
  // The message was posted, so its handler runs inside ProcessMessages, and the exception has to
  // come out of that call rather than be lost in the system's dispatch.
  EXPECT_THROW(Win32.ProcessMessages(), std::runtime_error);
  control.OnMessage = nullptr;
  // The window keeps working afterwards.
  EXPECT_EQ(SendMessageA(HwndOf(control), WM_USER + 10, 0, 0), 0);
  EXPECT_EQ(control.Count(WM_USER + 10), 1);
}

TEST_F(Win32Window, AnExceptionInASentMessageLeavesTheSystemCallThatSentIt) {
  TRecordingControl control;
  control.SetBounds(0, 0, 100, 50);
  control.SetParent(&Form);
  // Set only after SetParent, so that of the calls in this test just the later resize can throw.
  control.OnMessage = [](const TMessage& m) {
    if (m.Msg == WM_SIZE) throw std::runtime_error("from WM_SIZE");
  };
  // Going from 100x50 to 120x60 makes the system send WM_SIZE before SetBounds returns, so the
  // exception must surface from SetBounds itself.
  EXPECT_THROW(control.SetBounds(0, 0, 120, 60), std::runtime_error);
  control.OnMessage = nullptr;
  EXPECT_NO_THROW(Win32.ProcessMessages()) << "nothing is kept for later";
  // The new width took effect although the handler threw.
  EXPECT_EQ(control.ClientWidth(), 120);
}

TEST_F(Win32Window, CreationStylesReachTheWindow) {
  // Class styles belong to the window class and come from its first window. A name apart from the
  // default "TRecordingControl" keeps a class registered by another test from hiding the removed
  // redraw bits.
  TRecordingControl control("TNoRedraw");
  control.ExtraStyle = WS_VSCROLL;
  control.ExtraExStyle = WS_EX_CLIENTEDGE;
  control.RemovedClassStyle = CS_HREDRAW | CS_VREDRAW;
  control.SetTabStop(true);
  control.SetBounds(0, 0, 120, 60);
  control.SetParent(&Form);
  HWND hwnd = HwndOf(control);
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_CHILD);
  EXPECT_TRUE(style & WS_TABSTOP);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_TRUE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  const DWORD cls = GetClassLongA(hwnd, GCL_STYLE);
  EXPECT_FALSE(cls & (CS_HREDRAW | CS_VREDRAW));
  EXPECT_TRUE(cls & CS_DBLCLKS);

  RECT client{};
  GetClientRect(hwnd, &client);
  // The edge and the scroll bar take space from the 120x60 bounds by amounts that depend on system
  // metrics, so the client size is compared with what the system reports, not with fixed numbers.
  EXPECT_EQ(control.ClientWidth(), client.right);
  EXPECT_EQ(control.ClientHeight(), client.bottom);
}

TEST_F(Win32Window, CaretAndScrollBarsReadBackThroughTheNativeApi) {
  TRecordingControl control;
  control.ExtraStyle = WS_VSCROLL | WS_HSCROLL;
  control.SetBounds(0, 0, 200, 120);
  control.SetParent(&Form);
  HWND hwnd = HwndOf(control);

  ASSERT_TRUE(control.CreateSystemCaret(2, 15));
  ASSERT_TRUE(control.SetSystemCaretPos(24, 36));
  ASSERT_TRUE(control.ShowSystemCaret());
  // GetCaretPos gives client coordinates but not the owner; GetGUIThreadInfo below adds the owning
  // window and the caret's size, 2 wide and 15 high.
  POINT caret{};
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, 24);
  EXPECT_EQ(caret.y, 36);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof(gui);
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &gui));
  EXPECT_EQ(gui.hwndCaret, hwnd);
  EXPECT_EQ(gui.rcCaret.right - gui.rcCaret.left, 2);
  EXPECT_EQ(gui.rcCaret.bottom - gui.rcCaret.top, 15);
  control.DestroySystemCaret();

  TScrollInfo info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // The system limits a position to nMax - nPage + 1: 118 - 20 + 1 = 99 here and 1020 - 22 + 1 =
  // 999 for the horizontal bar. Positions 40 and 13 lie below these limits, so they must read back
  // unchanged.
  info.nMax = 118;
  info.nPage = 20;
  info.nPos = 40;
  control.SetScrollInfo(SB_VERT, info, true);
  info.nMax = 1020;
  info.nPage = 22;
  info.nPos = 13;
  control.SetScrollInfo(SB_HORZ, info, true);
  for (int bar : {SB_VERT, SB_HORZ}) {
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(hwnd, bar, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, bar == SB_VERT ? 118 : 1020);
    EXPECT_EQ(si.nPage, bar == SB_VERT ? 20u : 22u);
    EXPECT_EQ(si.nPos, bar == SB_VERT ? 40 : 13);
  }
  // Hiding the bar clears its style bit and gives its strip back to the client area, which is then
  // the full 120 high again.
  control.ShowScrollBar(SB_HORZ, false);
  EXPECT_FALSE(GetWindowLongA(hwnd, GWL_STYLE) & WS_HSCROLL);
  EXPECT_EQ(control.ClientHeight(), 120);
}

TEST_F(Win32Window, PaintDrawsOnTheRealWindow) {
  TRecordingControl control;
  control.SetBounds(0, 0, 80, 40);
  control.SetParent(&Form);
  // Flushes any pending first paint before the colour changes, so that the last recorded clip and
  // the pixels come from Repaint.
  control.Update();
  control.PaintColor = 0x0000C000;
  control.Repaint();
  ASSERT_FALSE(control.PaintClips.empty());
  EXPECT_EQ(control.PaintClips.back(), Rect(0, 0, 80, 40));
  EXPECT_EQ(control.Canvas().Pixel(5, 5), 0x0000C000u);
  // Right and bottom edges are exclusive, so (79, 39) is the last pixel of the 80x40 area.
  EXPECT_EQ(control.Canvas().Pixel(79, 39), 0x0000C000u);
}

TEST_F(Win32Window, ControlCursorIsShownOverTheClientArea) {
  TRecordingControl control;
  control.SetBounds(0, 0, 80, 40);
  control.SetParent(&Form);
  HWND hwnd = HwndOf(control);
  control.SetCursor(-4);  // the I-beam
  // Sent by hand so that no real mouse is needed: the low word of LParam says the pointer is over
  // the client area, the high word which mouse message caused it.
  SendMessageA(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  // LoadCursorA returns a shared handle for a system cursor, so comparing handles is enough.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32513)));
  Win32.SetScreenCursor(-11);  // the hourglass overrides every control
  SendMessageA(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
  Win32.SetScreenCursor(0);
}

}  // namespace
}  // namespace tarn::testing
