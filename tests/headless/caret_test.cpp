// The system caret as the headless backend keeps and records it.
#include "headless_fixture.h"

namespace tarn::testing {
namespace {

using Caret = HeadlessTest;

// Drives the caret through the calls of controls and checks both the state the backend holds and
// the log it keeps. There is one caret at a time, owned by the window that created it, and
// Headless.Caret() is null when there is none. Calls from a window that does not own the caret are
// logged but change nothing.
TEST_F(Caret, ANewCaretIsHiddenAndHidingNests) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 50);
  ASSERT_TRUE(control.CreateSystemCaret(8, 16));
  const THeadlessCaret* caret = Headless.Caret();
  ASSERT_NE(caret, nullptr);
  EXPECT_EQ(caret->Owner, &Window(control));
  EXPECT_EQ(caret->Width, 8);
  EXPECT_EQ(caret->Height, 16);
  EXPECT_FALSE(caret->Visible());
  control.ShowSystemCaret();
  EXPECT_TRUE(Headless.Caret()->Visible());
  control.HideSystemCaret();
  control.HideSystemCaret();
  control.ShowSystemCaret();
  // The hides add up to two and one show takes away one, so the caret stays hidden.
  EXPECT_FALSE(Headless.Caret()->Visible()) << "two hides need two shows";
  control.ShowSystemCaret();
  EXPECT_TRUE(Headless.Caret()->Visible());
  control.ShowSystemCaret();
  control.HideSystemCaret();
  EXPECT_FALSE(Headless.Caret()->Visible()) << "a show too many is not banked";
}

TEST_F(Caret, EveryCallIsRecordedWithWhetherItApplied) {
  TRecordingControl a, b;
  Place(a, 0, 0, 100, 50);
  Place(b, 0, 60, 100, 50);
  a.CreateSystemCaret(2, 20);
  a.SetSystemCaretPos(30, 4);
  // b owns no caret yet, so this show is logged as not applied.
  b.ShowSystemCaret();
  a.ShowSystemCaret();
  // Creating a caret for b takes it away from a, whose next show no longer applies. The log gets
  // no separate destroy entry for the replaced caret.
  b.CreateSystemCaret(16, 2);
  a.ShowSystemCaret();
  b.DestroySystemCaret();
  struct TWant {
    TCaretCallKind Kind;
    const THeadlessWindow* Window;
    bool Applied;
  };
  const std::vector<TWant> want = {
      {ccCreate, &Window(a), true},  {ccSetPos, &Window(a), true}, {ccShow, &Window(b), false},
      {ccShow, &Window(a), true},    {ccCreate, &Window(b), true}, {ccShow, &Window(a), false},
      {ccDestroy, &Window(b), true},
  };
  const auto& calls = Headless.CaretCalls();
  // Stops the test on a wrong count, since the loop indexes calls by the size of want.
  ASSERT_EQ(calls.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].Kind, want[i].Kind);
    EXPECT_EQ(calls[i].Window, want[i].Window);
    EXPECT_EQ(calls[i].Applied, want[i].Applied);
  }
  EXPECT_EQ(calls[0].Width, 2);
  EXPECT_EQ(calls[0].Height, 20);
  EXPECT_EQ(calls[1].Pos, (TPoint{30, 4}));
  EXPECT_EQ(Headless.Caret(), nullptr);
}

TEST_F(Caret, DestroyingTheOwnerWindowDestroysTheCaret) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 50);
  control.CreateSystemCaret(2, 16);
  control.DestroyHandle();
  EXPECT_EQ(Headless.Caret(), nullptr);
  EXPECT_EQ(Headless.CaretCalls().back().Kind, ccDestroy);
}

TEST_F(Caret, ScrollingOutsideTheCaretLeavesItInPlace) {
  TRecordingControl control;
  Place(control, 0, 0, 160, 100);
  control.CreateSystemCaret(2, 16);
  control.SetSystemCaretPos(10, 10);
  // The caret covers rows 10 to 25, well above this rectangle, so the first scroll must not move
  // it.
  const TRect below = Rect(0, 50, 160, 100);
  control.ScrollWindowEx(0, -16, nullptr, &below, SW_INVALIDATE);
  EXPECT_EQ(control.SystemCaretPos(), (TPoint{10, 10}));
  // With no rectangles the whole client area scrolls, and the caret goes along from 10 to 18.
  control.ScrollWindowEx(8, 0, nullptr, nullptr, SW_INVALIDATE);
  EXPECT_EQ(control.SystemCaretPos(), (TPoint{18, 10}));
  EXPECT_EQ(Headless.CaretCalls().back().Kind, ccScrolled);
}

}  // namespace
}  // namespace tarn::testing
