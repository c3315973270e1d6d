// Behaviour both window backends must show, written against the portable
// control only: the headless tests run these with the in-memory backend and
// the Wine tests with the real Windows API, so the emulation is held to what
// the system does. Expected sizes come from the platform's own metrics.
//
// Each check takes a shown form to parent its controls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/portable/messages.h"
#include "platform/window/bitmap.h"
#include "platform/window/form.h"
#include "platform/window/platform.h"
#include "recording_control.h"

namespace tarn::conformance {

using testing::TRecordingControl;

inline std::string RectText(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
         std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ")";
}

// The client area is the outer size less border or client edge and visible scroll bars.
inline void ClientAreaFollowsFrameAndScrollBars(TForm& Form) {
  TPlatform& p = Platform();
  const int border = p.GetSystemMetrics(SM_CXBORDER);
  const int edge = p.GetSystemMetrics(SM_CXEDGE);
  const int vbar = p.GetSystemMetrics(SM_CXVSCROLL);
  const int hbar = p.GetSystemMetrics(SM_CYHSCROLL);
  struct TCase {
    const char* Name;
    uint32_t Style;
    uint32_t ExStyle;
    int Inset;
    bool VBar;
    bool HBar;
  };
  const std::vector<TCase> cases = {
      {"plain", 0, 0, 0, false, false},
      {"border", WS_BORDER, 0, border, false, false},
      {"client edge", 0, WS_EX_CLIENTEDGE, edge, false, false},
      {"border + vertical bar", WS_BORDER | WS_VSCROLL, 0, border, true, false},
      {"client edge + both bars", WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE, edge, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRecordingControl control;
    control.ExtraStyle = c.Style;
    control.ExtraExStyle = c.ExStyle;
    control.SetBounds(10, 10, 185, 89);
    control.SetParent(&Form);
    ASSERT_TRUE(control.HandleAllocated());
    EXPECT_EQ(control.ClientWidth(), 185 - 2 * c.Inset - (c.VBar ? vbar : 0));
    EXPECT_EQ(control.ClientHeight(), 89 - 2 * c.Inset - (c.HBar ? hbar : 0));
    const TMessage* size = control.Last(WM_SIZE);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(LoWord(static_cast<uintptr_t>(size->LParam)), control.ClientWidth());
    EXPECT_EQ(HiWord(static_cast<uintptr_t>(size->LParam)), control.ClientHeight());
  }
}

// Creation sends WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE in this order, and
// the control counts as having its window from the first of them.
inline void CreationMessagesArriveInOrder(TForm& Form) {
  TRecordingControl control;
  std::vector<bool> allocated;
  control.OnMessage = [&](const TMessage& m) {
    if (m.Msg == WM_CREATE || m.Msg == WM_SIZE) allocated.push_back(control.HandleAllocated());
  };
  control.SetBounds(0, 0, 100, 50);
  control.SetParent(&Form);
  ASSERT_TRUE(control.HandleAllocated());
  EXPECT_EQ(control.Sequence({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}),
            (std::vector<uint32_t>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
  EXPECT_EQ(allocated, (std::vector<bool>{true, true}));
  EXPECT_EQ(control.CreateWndCount, 1);
  EXPECT_TRUE(control.HandleInCreateWnd);

  control.Received.clear();
  control.DestroyHandle();
  EXPECT_FALSE(control.HandleAllocated());
  EXPECT_EQ(control.Sequence({WM_DESTROY, WM_NCDESTROY}),
            (std::vector<uint32_t>{WM_DESTROY, WM_NCDESTROY}));
}

// A size change reaches the control as WM_SIZE with the new client size; a
// move alone sends WM_MOVE but no WM_SIZE.
inline void BoundsChangesSendSizeAndMove(TForm& Form) {
  TRecordingControl control;
  control.ExtraStyle = WS_BORDER;
  control.SetBounds(0, 0, 100, 50);
  control.SetParent(&Form);
  ASSERT_TRUE(control.HandleAllocated());
  const int border = Platform().GetSystemMetrics(SM_CXBORDER);

  control.Received.clear();
  control.SetBounds(0, 0, 150, 70);
  EXPECT_EQ(control.Width(), 150);
  EXPECT_EQ(control.Height(), 70);
  ASSERT_EQ(control.Count(WM_SIZE), 1);
  EXPECT_EQ(control.Last(WM_SIZE)->LParam, MakeLParam(150 - 2 * border, 70 - 2 * border));
  EXPECT_GE(control.Count(WM_WINDOWPOSCHANGED), 1);

  control.Received.clear();
  control.SetBounds(5, 6, 150, 70);
  EXPECT_EQ(control.Count(WM_SIZE), 0);
  EXPECT_EQ(control.Count(WM_MOVE), 1);
  EXPECT_EQ(control.Left(), 5);
  EXPECT_EQ(control.Top(), 6);
}

// SetScrollInfo keeps the page within the range and the position where the
// thumb can stand, hides a bar with nothing to scroll (or disables it with
// SIF_DISABLENOSCROLL) and shows it again when there is.
inline void ScrollInfoFollowsTheSystemRules(TForm& Form) {
  TRecordingControl control;
  control.ExtraStyle = WS_VSCROLL;
  control.SetBounds(0, 0, 200, 100);
  control.SetParent(&Form);
  ASSERT_TRUE(control.HandleAllocated());
  const int vbar = Platform().GetSystemMetrics(SM_CXVSCROLL);
  auto barShown = [&] { return control.ClientWidth() == 200 - vbar; };

  struct TStep {
    const char* Name;
    uint32_t Mask;
    int Min, Max;
    unsigned Page;
    int Pos;
    int WantPos;
    unsigned WantPage;
    int WantMin, WantMax;
    bool WantShown;
  };
  const std::vector<TStep> steps = {
      // 100 rows, 20 visible: range 0..118, page 20; the thumb's last place is 99.
      {"rows past the end", SIF_RANGE | SIF_PAGE | SIF_POS, 0, 118, 20, 200, 99, 20, 0, 118, true},
      {"negative position", SIF_POS, 0, 0, 0, -5, 0, 20, 0, 118, true},
      {"position inside", SIF_POS, 0, 0, 0, 57, 57, 20, 0, 118, true},
      {"page wider than range", SIF_RANGE | SIF_PAGE, 0, 10, 20, 0, 0, 11, 0, 10, false},
      {"scrollable again", SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 50, 50, 10, 0, 100, true},
      {"empty range, disable only", SIF_RANGE | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0, 1, 0, 0, true},
      {"scrollable once more", SIF_RANGE | SIF_PAGE, 0, 100, 10, 0, 0, 10, 0, 100, true},
      {"page alone too wide", SIF_PAGE, 0, 0, 200, 0, 0, 101, 0, 100, false},
      {"inverted range becomes empty", SIF_RANGE | SIF_PAGE, 5, 2, 1, 0, 0, 1, 0, 0, false},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.Name);
    TScrollInfo in;
    in.fMask = s.Mask;
    in.nMin = s.Min;
    in.nMax = s.Max;
    in.nPage = s.Page;
    in.nPos = s.Pos;
    EXPECT_EQ(control.SetScrollInfo(SB_VERT, in, true), s.WantPos);
    TScrollInfo out;
    out.fMask = SIF_ALL;
    ASSERT_TRUE(control.GetScrollInfo(SB_VERT, out));
    EXPECT_EQ(out.nPos, s.WantPos);
    EXPECT_EQ(out.nPage, s.WantPage);
    EXPECT_EQ(out.nMin, s.WantMin);
    EXPECT_EQ(out.nMax, s.WantMax);
    EXPECT_EQ(barShown(), s.WantShown);
  }
  // SetScrollPos answers the previous position.
  TScrollInfo range;
  range.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  range.nMax = 50;
  range.nPage = 5;
  range.nPos = 7;
  control.SetScrollInfo(SB_VERT, range, true);
  EXPECT_EQ(control.SetScrollPos(SB_VERT, 12, true), 7);
  TScrollInfo pos;
  pos.fMask = SIF_POS;
  ASSERT_TRUE(control.GetScrollInfo(SB_VERT, pos));
  EXPECT_EQ(pos.nPos, 12);
}

// The caret: created by a window, positioned, shown and hidden only by its
// owner, destroyed once.
inline void CaretBelongsToTheWindowThatMadeIt(TForm& Form) {
  TRecordingControl owner, other;
  owner.SetBounds(0, 0, 100, 50);
  other.SetBounds(0, 60, 100, 50);
  owner.SetParent(&Form);
  other.SetParent(&Form);
  ASSERT_TRUE(owner.HandleAllocated() && other.HandleAllocated());

  EXPECT_TRUE(owner.CreateSystemCaret(2, 16));
  EXPECT_TRUE(owner.SetSystemCaretPos(30, 40));
  EXPECT_EQ(owner.SystemCaretPos(), (TPoint{30, 40}));
  EXPECT_TRUE(owner.ShowSystemCaret());
  EXPECT_FALSE(other.ShowSystemCaret());
  EXPECT_FALSE(other.HideSystemCaret());
  EXPECT_TRUE(owner.HideSystemCaret());
  EXPECT_TRUE(owner.ShowSystemCaret());
  EXPECT_TRUE(owner.DestroySystemCaret());
  EXPECT_FALSE(owner.ShowSystemCaret()) << "no caret is left to show";
}

// ScrollWindowEx returns the uncovered strip and moves a caret that lies in
// the scrolled area along with the contents.
inline void ScrollWindowUncoversAndMovesTheCaret(TForm& Form) {
  TRecordingControl control;
  control.SetBounds(0, 0, 160, 100);
  control.SetParent(&Form);
  ASSERT_TRUE(control.HandleAllocated());
  ASSERT_TRUE(control.Showing());
  control.Update();

  struct TCase {
    const char* Name;
    int DX, DY;
    bool HasClip;
    TRect Clip;
    TRect Want;
  };
  const std::vector<TCase> cases = {
      {"down 16", 0, 16, false, {}, Rect(0, 0, 160, 16)},
      {"up 16", 0, -16, false, {}, Rect(0, 84, 160, 100)},
      {"right 8", 8, 0, false, {}, Rect(0, 0, 8, 100)},
      {"left 24", -24, 0, false, {}, Rect(136, 0, 160, 100)},
      {"up 10 below a header", 0, -10, true, Rect(0, 20, 160, 100), Rect(0, 90, 160, 100)},
      {"right 8 beside a margin", 8, 0, true, Rect(30, 0, 160, 100), Rect(30, 0, 38, 100)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRect got =
        control.ScrollWindowEx(c.DX, c.DY, nullptr, c.HasClip ? &c.Clip : nullptr, SW_INVALIDATE);
    EXPECT_EQ(got, c.Want) << RectText(got);
    control.Update();
  }

  ASSERT_TRUE(control.CreateSystemCaret(2, 16));
  control.SetSystemCaretPos(10, 50);
  control.ScrollWindowEx(0, -16, nullptr, nullptr, SW_INVALIDATE);
  EXPECT_EQ(control.SystemCaretPos(), (TPoint{10, 34}));
  control.DestroySystemCaret();
}

// An invalidated rectangle is painted at once by Update, with the canvas
// clipped to it.
inline void UpdatePaintsTheInvalidRectangle(TForm& Form) {
  TRecordingControl control;
  control.SetBounds(0, 0, 160, 100);
  control.SetParent(&Form);
  ASSERT_TRUE(control.Showing());
  control.Update();
  control.PaintClips.clear();

  control.InvalidateRect(Rect(16, 20, 64, 36));
  control.Update();
  ASSERT_EQ(control.PaintClips.size(), 1u);
  EXPECT_EQ(control.PaintClips[0], Rect(16, 20, 64, 36));
  control.Update();
  EXPECT_EQ(control.PaintClips.size(), 1u) << "nothing left to paint";

  // Redraw off: invalidation is not kept, so nothing is painted.
  control.SetRedraw(false);
  control.InvalidateRect(Rect(0, 0, 10, 10));
  control.Update();
  EXPECT_EQ(control.PaintClips.size(), 1u);
  control.SetRedraw(true);
}

// Focus moves with WM_KILLFOCUS to the window losing it (which no longer has
// it) and then WM_SETFOCUS to the one gaining it.
inline void FocusMovesWithKillThenSet(TForm& Form) {
  TRecordingControl a, b;
  a.SetBounds(0, 0, 50, 50);
  b.SetBounds(60, 0, 50, 50);
  a.SetParent(&Form);
  b.SetParent(&Form);
  a.SetFocus();
  ASSERT_TRUE(a.Focused());
  EXPECT_EQ(a.Count(WM_SETFOCUS), 1);

  std::vector<bool> aFocusedDuringKill;
  a.OnMessage = [&](const TMessage& m) {
    if (m.Msg == WM_KILLFOCUS) aFocusedDuringKill.push_back(a.Focused());
  };
  b.SetFocus();
  EXPECT_TRUE(b.Focused());
  EXPECT_FALSE(a.Focused());
  EXPECT_EQ(a.Count(WM_KILLFOCUS), 1);
  EXPECT_EQ(b.Count(WM_SETFOCUS), 1);
  EXPECT_EQ(aFocusedDuringKill, (std::vector<bool>{false}));

  b.Received.clear();
  b.SetFocus();
  EXPECT_EQ(b.Count(WM_SETFOCUS), 0) << "no message when the focus stays";
  a.OnMessage = nullptr;

  // Hiding or destroying the focus window hands the focus to its parent.
  b.Hide();
  EXPECT_FALSE(b.Focused());
  EXPECT_TRUE(Form.Focused());
  EXPECT_EQ(b.Count(WM_KILLFOCUS), 1);
  a.SetFocus();
  a.Received.clear();
  a.DestroyHandle();
  EXPECT_TRUE(Form.Focused());
  EXPECT_EQ(a.Sequence({WM_KILLFOCUS, WM_DESTROY}),
            (std::vector<uint32_t>{WM_KILLFOCUS, WM_DESTROY}));
}

// Monochrome images load from bits (1 = white) and combine with colour ones
// by raster operations; this is the recolouring the ruler digits use:
// background B and ink I from a black-on-white glyph image.
inline void ImagesCombineWithRasterOperations() {
  // Row 0: four ink pixels then four background; row 1 the other way round.
  const uint8_t bits[] = {0x0F, 0x00, 0xF0, 0x00};
  TBitmap glyph;
  glyph.LoadMonochromeBits(8, 2, bits, 2);
  ASSERT_EQ(glyph.Width(), 8);
  ASSERT_TRUE(glyph.Monochrome());
  auto ink = [](int x, int y) { return (y == 0) == (x < 4); };
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(glyph.Canvas().Pixel(x, y), ink(x, y) ? kBlackRef : kWhiteRef) << x << "," << y;

  const TColor background = 0x00C08040, inkColor = 0x002060E0;
  TBitmap temp, target;
  temp.SetSize(8, 2);
  target.SetSize(8, 2);
  const TRect all = Rect(0, 0, 8, 2);
  temp.Canvas().Brush().SetColor(background);
  temp.Canvas().FillRect(all);
  temp.Canvas().BitBlt(all, glyph, {0, 0}, SRCAND);
  glyph.Canvas().BitBlt(all, glyph, {0, 0}, NOTSRCCOPY);
  target.Canvas().Brush().SetColor(inkColor);
  target.Canvas().FillRect(all);
  target.Canvas().BitBlt(all, glyph, {0, 0}, SRCAND);
  target.Canvas().BitBlt(all, temp, {0, 0}, SRCPAINT);
  glyph.Canvas().BitBlt(all, glyph, {0, 0}, NOTSRCCOPY);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(target.Canvas().Pixel(x, y),
                static_cast<TColorRef>(ink(x, y) ? inkColor : background))
          << x << "," << y;
      EXPECT_EQ(glyph.Canvas().Pixel(x, y), ink(x, y) ? kBlackRef : kWhiteRef) << "restored";
    }

  // Draw copies the whole image with the canvas' copy mode.
  TBitmap canvas;
  canvas.SetSize(10, 4);
  canvas.Canvas().Draw(2, 1, target);
  EXPECT_EQ(canvas.Canvas().Pixel(1, 1), kWhiteRef);
  EXPECT_EQ(canvas.Canvas().Pixel(2, 1), static_cast<TColorRef>(inkColor));
  EXPECT_EQ(canvas.Canvas().Pixel(6, 1), static_cast<TColorRef>(background));
  EXPECT_EQ(canvas.Canvas().Pixel(9, 3), kWhiteRef);
}

// Growing a window repaints all of it when its class has CS_HREDRAW, else
// only the uncovered strip; the class style is that of the first window
// created with the class name, whatever later windows ask for.
inline void ClassStyleComesFromTheFirstWindowOfItsClass(TForm& Form) {
  // Each control on its own band of the form, so no sibling covers another.
  auto grownClip = [&](TRecordingControl& control, uint32_t removed, int top) {
    control.RemovedClassStyle = removed;
    control.SetBounds(0, top, 100, 50);
    control.SetParent(&Form);
    control.Update();
    Platform().ProcessMessages();
    control.PaintClips.clear();
    control.SetBounds(0, top, 130, 50);
    control.Update();
    Platform().ProcessMessages();
    TRect painted;
    for (const TRect& r : control.PaintClips) painted = UnionRect(painted, r);
    return painted;
  };
  TRecordingControl first("TConformanceRedraw");
  EXPECT_EQ(grownClip(first, 0, 0), Rect(0, 0, 130, 50));
  TRecordingControl second("TConformanceRedraw");
  EXPECT_EQ(grownClip(second, CS_HREDRAW | CS_VREDRAW, 60), Rect(0, 0, 130, 50))
      << "the class keeps the style of its first registration";
  TRecordingControl other("TConformanceNoRedraw");
  EXPECT_EQ(grownClip(other, CS_HREDRAW | CS_VREDRAW, 120), Rect(100, 0, 130, 50));
}

}  // namespace tarn::conformance
