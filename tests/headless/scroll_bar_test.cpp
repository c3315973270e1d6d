// Scroll bars as the headless backend keeps and records them.
#include "headless_fixture.h"

namespace tarn::testing {
namespace {

using ScrollBars = HeadlessTest;

// nMin is not set and keeps its default, which the tests below expect to be 0.
TScrollInfo RangePagePos(int Max, unsigned Page, int Pos) {
  TScrollInfo info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = Max;
  info.nPage = Page;
  info.nPos = Pos;
  return info;
}

TEST_F(ScrollBars, ShowingAndHidingABarResizesTheClientAreaWithWmSize) {
  TRecordingControl control;
  Place(control, 0, 0, 185, 89);
  THeadlessWindow& w = Window(control);
  EXPECT_FALSE(w.ScrollBarVisible(SB_VERT));
  // Drops the WM_SIZE of the creation so that the counts below start at zero.
  control.Received.clear();

  // With 0..118 and a page of 20 there is something to scroll, so setting the range alone brings
  // the bar up and takes 16 pixels from the width.
  control.SetScrollInfo(SB_VERT, RangePagePos(118, 20, 0));
  EXPECT_TRUE(w.ScrollBarVisible(SB_VERT));
  EXPECT_TRUE(w.Style() & WS_VSCROLL);
  EXPECT_EQ(control.ClientWidth(), 185 - 16);
  ASSERT_EQ(control.Count(WM_SIZE), 1);
  EXPECT_EQ(control.Last(WM_SIZE)->LParam, MakeLParam(169, 89));

  // The vertical bar is already there, so only the height shrinks: 89 - 16 = 73.
  control.ShowScrollBar(SB_BOTH, true);
  EXPECT_EQ(control.ClientRect(), Rect(0, 0, 169, 73));
  control.ShowScrollBar(SB_BOTH, false);
  EXPECT_EQ(control.ClientRect(), Rect(0, 0, 185, 89));
  // One for the vertical bar, one for adding the horizontal, and a single one for hiding both
  // together.
  EXPECT_EQ(control.Count(WM_SIZE), 3);
  EXPECT_EQ(w.Style() & (WS_HSCROLL | WS_VSCROLL), 0u);
}

TEST_F(ScrollBars, DisableNoScrollKeepsTheBarButDisablesIt) {
  TRecordingControl control;
  // Must be set before Place, since the style is read when the window is created.
  control.ExtraStyle = WS_VSCROLL;
  Place(control, 0, 0, 100, 100);
  THeadlessWindow& w = Window(control);
  TScrollInfo empty;
  // The range 0..5 fits in a page of 10, so there is nothing to scroll; this flag makes the bar
  // stay, disabled, instead of vanishing.
  empty.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
  empty.nMax = 5;
  empty.nPage = 10;
  control.SetScrollInfo(SB_VERT, empty);
  EXPECT_TRUE(w.ScrollBarVisible(SB_VERT));
  EXPECT_TRUE(w.ScrollBarDisabled(SB_VERT));
  control.SetScrollInfo(SB_VERT, RangePagePos(50, 10, 3));
  EXPECT_FALSE(w.ScrollBarDisabled(SB_VERT));
  // Setting only the page never shows or enables a bar.
  control.ShowScrollBar(SB_VERT, false);
  TScrollInfo page;
  page.fMask = SIF_PAGE;
  // A page of 5 in the range 0..50 could be scrolled, yet the bar hidden above must stay hidden
  // because the range is not part of the call.
  page.nPage = 5;
  control.SetScrollInfo(SB_VERT, page);
  EXPECT_FALSE(w.ScrollBarVisible(SB_VERT));
}

TEST_F(ScrollBars, CallsAreRecordedWithTheirArgumentsAndResults) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 100);
  control.SetScrollInfo(SB_HORZ, RangePagePos(1010, 20, 995), false);
  const auto& calls = Window(control).ScrollInfoCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Bar, SB_HORZ);
  // The record keeps the position as it was passed; the result and the stored state hold the
  // limited one.
  EXPECT_EQ(calls[0].Info.nPos, 995);
  EXPECT_FALSE(calls[0].Redraw);
  EXPECT_EQ(calls[0].Result, 991) << "1010 - (20 - 1)";
  EXPECT_EQ(Window(control).ScrollBar(SB_HORZ), (TScrollInfo{SIF_ALL, 0, 1010, 20, 991, 991}));
}

TEST_F(ScrollBars, TrackPositionIsReportedWhileTheThumbIsDragged) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 100);
  // The range goes past 65535 so that a position cut to 16 bits would show up as a wrong number.
  control.SetScrollInfo(SB_VERT, RangePagePos(70000, 20, 10));
  TScrollInfo info;
  info.fMask = SIF_TRACKPOS | SIF_POS;
  ASSERT_TRUE(control.GetScrollInfo(SB_VERT, info));
  EXPECT_EQ(info.nTrackPos, 10);
  // Stands in for a drag: only the track position moves, while the position stays at 10 until
  // someone sets it.
  Window(control).SetTrackPos(SB_VERT, 66000);
  ASSERT_TRUE(control.GetScrollInfo(SB_VERT, info));
  EXPECT_EQ(info.nTrackPos, 66000) << "32 bits, beyond the 16 of the message";
  EXPECT_EQ(info.nPos, 10);
}

TEST_F(ScrollBars, ABarWithoutStateAnswersNothing) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 100);
  TScrollInfo info;
  info.fMask = SIF_ALL;
  EXPECT_FALSE(control.GetScrollInfo(SB_HORZ, info));
  info.fMask = 0;
  // Showing the bar gives it state, so the refusal that follows is due to the empty mask alone.
  control.ShowScrollBar(SB_HORZ, true);
  EXPECT_FALSE(control.GetScrollInfo(SB_HORZ, info)) << "no field asked for";
  info.fMask = SIF_RANGE;
  ASSERT_TRUE(control.GetScrollInfo(SB_HORZ, info));
  EXPECT_EQ(info.nMax, 100) << "a standard bar starts with the range 0..100";
}

}  // namespace
}  // namespace tarn::testing
