// Cursor numbers, the system cursors behind them, and WM_SETCURSOR.
#include <vector>

#include "headless_fixture.h"
#include "platform/window/cursors.h"

namespace tarn::testing {
namespace {

// Checks the table from cursor numbers to system cursors, then which cursor is applied when
// WM_SETCURSOR arrives or a cursor property changes. A nonzero screen cursor wins over the
// control's cursor, and a control with cursor 0 leaves the message unanswered.
TEST(CursorResourceId, BuiltInNumbersMapToTheSystemCursors) {
  struct TCase {
    TCursor Cursor;
    int Id;
  };
  // An id of 0 means that no system cursor stands behind the number, as for -1 and the positive
  // numbers.
  const std::vector<TCase> cases = {
      {0, IDC_ARROW},
      {-1, 0},
      {-2, IDC_ARROW},
      {-3, IDC_CROSS},
      {-4, IDC_IBEAM},
      {-5, IDC_SIZEALL},
      {-6, IDC_SIZENESW},
      {-7, IDC_SIZENS},
      {-8, IDC_SIZENWSE},
      {-9, IDC_SIZEWE},
      {-10, IDC_UPARROW},
      {-11, IDC_WAIT},
      {-12, 0},
      {-13, IDC_NO},
      {-16, 0},
      {-17, IDC_WAIT},
      {-18, IDC_NO},
      {-19, IDC_APPSTARTING},
      {-20, IDC_HELP},
      {-21, IDC_HAND},
      {-22, IDC_SIZEALL},
      {-23, 0},
      {1, 0},
      {2, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(CursorResourceId(c.Cursor), c.Id) << c.Cursor;
}

using Cursors = HeadlessTest;

TEST_F(Cursors, SetCursorOverTheClientAreaShowsTheControlOrScreenCursor) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 50);
  THeadlessWindow& w = Window(control);
  // The low half carries the hit-test code and the high half the mouse message that caused the
  // request.
  const LPARAM client = MakeLParam(HTCLIENT, WM_MOUSEMOVE);
  // The default cursor leaves it to the system (the class arrow).
  EXPECT_EQ(w.Send(WM_SETCURSOR, w.Id(), client), 0);
  EXPECT_EQ(Headless.AppliedCursor(), 0);
  control.SetCursor(-4);
  EXPECT_EQ(w.Send(WM_SETCURSOR, w.Id(), client), 1);
  EXPECT_EQ(Headless.AppliedCursor(), -4);
  Headless.SetScreenCursor(-12);
  EXPECT_EQ(Headless.AppliedCursor(), -12) << "the screen cursor applies at once";
  w.Send(WM_SETCURSOR, w.Id(), client);
  EXPECT_EQ(Headless.AppliedCursor(), -12) << "and overrides the control's";
  // Setting 0 lifts the override, and the next message brings the control's own cursor back.
  Headless.SetScreenCursor(0);
  w.Send(WM_SETCURSOR, w.Id(), client);
  EXPECT_EQ(Headless.AppliedCursor(), -4);
  // Over the frame the control's cursor does not apply.
  const int before = Headless.CursorApplyCount();
  EXPECT_EQ(w.Send(WM_SETCURSOR, w.Id(), MakeLParam(HTNOWHERE, WM_MOUSEMOVE)), 0);
  EXPECT_EQ(Headless.CursorApplyCount(), before);
}

TEST_F(Cursors, ChangingTheCursorUnderThePointerShowsItAtOnce) {
  TRecordingControl control;
  Place(control, 10, 10, 100, 50);
  // The pointer is placed inside the control first, because a change of cursor shows at once only
  // there.
  Headless.SetCursorPos(control.ClientToScreen({5, 5}));
  control.SetCursor(-21);
  EXPECT_EQ(Headless.AppliedCursor(), -21);
  Headless.SetCursorPos({0, 0});
  control.SetCursor(-4);
  EXPECT_EQ(Headless.AppliedCursor(), -21) << "the pointer is elsewhere";
}

}  // namespace
}  // namespace tarn::testing
