// THeadlessWindow: focus, capture, the caret, scroll bars and the input method.
#include "platform/headless/headless_window.h"

#include <algorithm>

#include "platform/headless/headless_platform.h"
#include "platform/portable/messages.h"
#include "platform/window/win_control.h"

namespace tarn {

// --- Focus, capture, caret --------------------------------------------------

void THeadlessWindow::SetFocus() {
  // Asking for focus does nothing while FExists is false, so the platform is not handed a window
  // without a live handle as its focus window.
  if (FExists) FPlatform.SetFocusWindow(this);
}

bool THeadlessWindow::HasFocus() {
  return FExists && FPlatform.FocusWindow() == this;
}

void THeadlessWindow::SetCapture() {
  if (FExists) FPlatform.SetCaptureWindow(this);
}

void THeadlessWindow::ReleaseCapture() {
  // Capture is cleared only when this window holds it, so a late release cannot take it from
  // another window. FExists is not tested, so a window that no longer exists can still give up a
  // capture it holds.
  if (FPlatform.CaptureWindow() == this) FPlatform.SetCaptureWindow(nullptr);
}

bool THeadlessWindow::HasCapture() {
  return FExists && FPlatform.CaptureWindow() == this;
}

bool THeadlessWindow::CreateCaret(int Width, int Height) {
  return FExists && FPlatform.CaretCreate(*this, Width, Height);
}

bool THeadlessWindow::DestroyCaret() {
  return FPlatform.CaretDestroy(*this);
}
bool THeadlessWindow::ShowCaret() {
  return FPlatform.CaretShow(*this);
}
bool THeadlessWindow::HideCaret() {
  return FPlatform.CaretHide(*this);
}
bool THeadlessWindow::SetCaretPos(TPoint P) {
  return FPlatform.CaretSetPos(*this, P);
}

TPoint THeadlessWindow::CaretPos() {
  const THeadlessCaret* caret = FPlatform.Caret();
  // With no caret on the platform the answer is the default point. The platform is asked without
  // naming this window.
  return caret ? caret->Pos : TPoint{};
}

// --- Scroll bars ----------------------------------------------------------

int THeadlessWindow::SetScrollInfo(int BarIndex, const TScrollInfo& Info, bool Redraw) {
  // Only the window's own two bars have state here, so SB_CTL and SB_BOTH are refused with 0, and
  // the call is not recorded.
  if (BarIndex != SB_HORZ && BarIndex != SB_VERT) return 0;
  TBar& bar = Bar(BarIndex);
  bar.Known = true;
  bool changed = false;
  // Each masked field is compared before it is overwritten. The result in changed later decides
  // whether the bar may be shown or hidden.
  if (Info.fMask & SIF_PAGE) {
    changed |= bar.Page != static_cast<int>(Info.nPage);
    bar.Page = static_cast<int>(Info.nPage);
  }
  if (Info.fMask & SIF_POS) {
    changed |= bar.Pos != Info.nPos;
    bar.Pos = Info.nPos;
  }
  // The width test subtracts as unsigned because a signed difference could overflow: -1 to
  // 0x7FFFFFFF gives 0x80000000 and is rejected.
  if (Info.fMask & SIF_RANGE) {
    // An inverted or too wide range becomes (0, 0).
    const bool invalid =
        Info.nMin > Info.nMax ||
        static_cast<unsigned>(Info.nMax) - static_cast<unsigned>(Info.nMin) >= 0x80000000u;
    const int min = invalid ? 0 : Info.nMin, max = invalid ? 0 : Info.nMax;
    // A rejected range counts as a change even when the bar already held (0, 0).
    changed |= invalid || bar.Min != min || bar.Max != max;
    bar.Min = min;
    bar.Max = max;
  }
  // The page never exceeds the range, and the position stays where a thumb can be.
  if (bar.Page < 0)
    bar.Page = 0;
  else if (bar.Page > bar.Max - bar.Min + 1)
    bar.Page = bar.Max - bar.Min + 1;
  // The last position still shows a full page: range 0..99 with page 10 gives 99 - 9 = 90. Page 0
  // is treated like page 1, so the last position is then 99.
  const int last = bar.Max - (std::max)(bar.Page - 1, 0);
  if (bar.Pos < bar.Min)
    bar.Pos = bar.Min;
  else if (bar.Pos > last)
    bar.Pos = last;
  if (!bar.Tracking) bar.TrackPos = bar.Pos;

  // SIF_ALL does not contain SIF_DISABLENOSCROLL, so that flag on its own changes nothing here. A
  // call with only SIF_POS moves the thumb but never shows, hides, enables or disables the bar.
  if ((Info.fMask & SIF_ALL) && (Info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL))) {
    // Range 0..9 with page 10 gives last = 0, so there is nothing to scroll; with page 9 last is 1
    // and the bar is needed.
    if (bar.Min >= last) {
      // Nothing to scroll: the bar is disabled or, when its state changed, hidden.
      if (Info.fMask & SIF_DISABLENOSCROLL)
        bar.Disabled = true;
      else if (changed)
        SetBarVisible(BarIndex, false);
    } else if (Info.fMask != SIF_PAGE) {
      // A call whose mask is exactly SIF_PAGE never gets here: it can hide a bar, but it cannot
      // enable or show one.
      bar.Disabled = false;
      if (changed) SetBarVisible(BarIndex, true);
    }
  }
  // The entry keeps Info as the caller passed it, next to the position after clamping, so the two
  // can differ.
  FScrollInfoCalls.push_back({BarIndex, Info, Redraw, bar.Pos});
  return bar.Pos;
}

bool THeadlessWindow::GetScrollInfo(int BarIndex, TScrollInfo& Info) {
  if (BarIndex != SB_HORZ && BarIndex != SB_VERT) return false;
  const TBar& bar = Bar(BarIndex);
  // A bar counts as known once SetScrollInfo or ShowScrollBar has touched it. Fields not named in
  // the mask keep the caller's values.
  if (!bar.Known || !(Info.fMask & SIF_ALL)) return false;
  if (Info.fMask & SIF_RANGE) {
    Info.nMin = bar.Min;
    Info.nMax = bar.Max;
  }
  if (Info.fMask & SIF_PAGE) Info.nPage = static_cast<unsigned>(bar.Page);
  if (Info.fMask & SIF_POS) Info.nPos = bar.Pos;
  if (Info.fMask & SIF_TRACKPOS) Info.nTrackPos = bar.Tracking ? bar.TrackPos : bar.Pos;
  return true;
}

void THeadlessWindow::SetTrackPos(int BarIndex, int Pos) {
  if (BarIndex != SB_HORZ && BarIndex != SB_VERT) return;
  TBar& bar = Bar(BarIndex);
  // While Tracking is set, SetScrollInfo leaves TrackPos alone and readers get this value, which
  // is stored without clamping, instead of Pos.
  bar.Tracking = true;
  bar.TrackPos = Pos;
}

void THeadlessWindow::ShowScrollBar(int BarIndex, bool Show) {
  if (BarIndex != SB_HORZ && BarIndex != SB_VERT && BarIndex != SB_BOTH) return;
  // The client area is measured before any flag changes, since Reposition needs the old one.
  const TRect oldClient = ComputeClient();
  bool changed = false;
  for (int bar : {SB_HORZ, SB_VERT})
    if (BarIndex == bar || BarIndex == SB_BOTH) {
      Bar(bar).Known = true;
      // The |= always makes the call; a short-circuiting || would skip the vertical bar once the
      // horizontal one had changed.
      changed |= SetBarFlag(bar, Show);
    }
  // Both bars change the frame in one step, so the control sees one WM_SIZE.
  if (changed && FExists) Reposition(oldClient);
}

void THeadlessWindow::SetBarVisible(int BarIndex, bool Visible) {
  const TRect oldClient = ComputeClient();
  if (SetBarFlag(BarIndex, Visible) && FExists) Reposition(oldClient);
}

// Keeps Visible and the style bit in step. False means nothing changed, which lets both callers
// skip Reposition.
bool THeadlessWindow::SetBarFlag(int BarIndex, bool Visible) {
  TBar& bar = Bar(BarIndex);
  if (bar.Visible == Visible) return false;
  bar.Visible = Visible;
  const uint32_t bit = BarIndex == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
  if (Visible)
    FStyle |= bit;
  else
    FStyle &= ~bit;
  return true;
}

// Unlike GetScrollInfo, this fills every field whether or not the bar is known, and it does not
// check BarIndex.
TScrollInfo THeadlessWindow::ScrollBar(int BarIndex) const {
  const TBar& bar = Bar(BarIndex);
  TScrollInfo info;
  info.fMask = SIF_ALL;
  info.nMin = bar.Min;
  info.nMax = bar.Max;
  info.nPage = static_cast<unsigned>(bar.Page);
  info.nPos = bar.Pos;
  info.nTrackPos = bar.Tracking ? bar.TrackPos : bar.Pos;
  return info;
}

bool THeadlessWindow::ScrollBarVisible(int BarIndex) const {
  return Bar(BarIndex).Visible;
}
// Disabled is separate from Visible: SetScrollInfo with SIF_DISABLENOSCROLL disables a bar without
// hiding it.
bool THeadlessWindow::ScrollBarDisabled(int BarIndex) const {
  return Bar(BarIndex).Disabled;
}

// --- Input method -----------------------------------------------------------

void THeadlessWindow::ImmSetCompositionWindow(const TCompositionForm& Form) {
  FCompositionForm = Form;
  ++FCompositionWindowCount;
}

void THeadlessWindow::ImmSetCompositionFontA(const TFontKey& Font) {
  FCompositionFont = Font;
  ++FCompositionFontCount;
}

std::string THeadlessWindow::ImmGetCompositionStringA(uint32_t Index) {
  // Looked up with find, because operator[] would add an empty entry on a mere read. An index
  // never set and one set to an empty string give the same result.
  auto it = FComposition.find(Index);
  return it == FComposition.end() ? std::string() : it->second;
}

void THeadlessWindow::SetCompositionString(uint32_t Index, const std::string& Bytes) {
  FComposition[Index] = Bytes;
}

}  // namespace tarn
