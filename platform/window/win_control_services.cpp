// TWinControl: the window services a control asks for (painting, scrolling,
// system caret, scroll bars, input method), each a no-op without a window.
#include "platform/portable/messages.h"
#include "platform/window/win_control.h"

namespace tarn {

// Forwards the control's requests to its backend window, with HandleAllocated guarding each use of
// FHandle. Without a window the answer is false, zero or empty, and the request is not kept for a
// window created later. Repaint, ScrollWindow and SetScrollPos are built from simpler calls, while
// SetRedraw travels as a message, so a descendant's WndProc sees it.
void TWinControl::Invalidate() {
  if (HandleAllocated()) FHandle->InvalidateRect(nullptr, !FOpaque);
}

void TWinControl::InvalidateRect(const TRect& Rect, bool Erase) {
  if (HandleAllocated()) FHandle->InvalidateRect(&Rect, Erase);
}

void TWinControl::Update() {
  if (HandleAllocated()) FHandle->UpdateWindow();
}

void TWinControl::Repaint() {
  // Must come first: Update paints only what is already invalid.
  Invalidate();
  Update();
}

TRect TWinControl::ScrollWindowEx(int DX, int DY, const TRect* Scroll, const TRect* Clip,
                                  uint32_t Flags) {
  if (!HandleAllocated()) return {};
  return FHandle->ScrollWindowEx(DX, DY, Scroll, Clip, Flags);
}

void TWinControl::ScrollWindow(int DX, int DY, const TRect* Scroll, const TRect* Clip) {
  // SW_ERASE takes effect only together with SW_INVALIDATE. The uncovered rectangle is dropped; a
  // caller that needs it uses ScrollWindowEx.
  ScrollWindowEx(DX, DY, Scroll, Clip, SW_INVALIDATE | SW_ERASE);
}

void TWinControl::SetRedraw(bool On) {
  // Switching drawing on again does not repaint what changed meanwhile; the caller invalidates
  // afterwards.
  Perform(WM_SETREDRAW, On ? 1 : 0, 0);
}

bool TWinControl::CreateSystemCaret(int Width, int Height) {
  return HandleAllocated() && FHandle->CreateCaret(Width, Height);
}

bool TWinControl::DestroySystemCaret() {
  return HandleAllocated() && FHandle->DestroyCaret();
}

bool TWinControl::ShowSystemCaret() {
  return HandleAllocated() && FHandle->ShowCaret();
}

bool TWinControl::HideSystemCaret() {
  return HandleAllocated() && FHandle->HideCaret();
}

bool TWinControl::SetSystemCaretPos(int X, int Y) {
  return HandleAllocated() && FHandle->SetCaretPos({X, Y});
}

TPoint TWinControl::SystemCaretPos() const {
  return HandleAllocated() ? FHandle->CaretPos() : TPoint{};
}

int TWinControl::SetScrollInfo(int Bar, const TScrollInfo& Info, bool Redraw) {
  // 0 is also a valid position, so the result does not show whether a window exists.
  return HandleAllocated() ? FHandle->SetScrollInfo(Bar, Info, Redraw) : 0;
}

bool TWinControl::GetScrollInfo(int Bar, TScrollInfo& Info) const {
  // The caller sets Info.fMask beforehand; without a window Info stays untouched.
  return HandleAllocated() && FHandle->GetScrollInfo(Bar, Info);
}

int TWinControl::SetScrollPos(int Bar, int Pos, bool Redraw) {
  if (!HandleAllocated()) return 0;
  // The old position is read before it is overwritten: with the bar at 10, SetScrollPos(Bar, 25)
  // returns 10.
  TScrollInfo old;
  old.fMask = SIF_POS;
  FHandle->GetScrollInfo(Bar, old);
  TScrollInfo info;
  // Naming only the position leaves the bar's range and page size as they are.
  info.fMask = SIF_POS;
  info.nPos = Pos;
  FHandle->SetScrollInfo(Bar, info, Redraw);
  return old.nPos;
}

void TWinControl::ShowScrollBar(int Bar, bool Show) {
  if (HandleAllocated()) FHandle->ShowScrollBar(Bar, Show);
}

void TWinControl::ImmSetCompositionWindow(const TCompositionForm& Form) {
  if (HandleAllocated()) FHandle->ImmSetCompositionWindow(Form);
}

void TWinControl::ImmSetCompositionFontA(const TFont& Font) {
  if (HandleAllocated()) FHandle->ImmSetCompositionFontA(Font.Key());
}

bool TWinControl::ImmGetOpenStatus() const {
  return HandleAllocated() && FHandle->ImmGetOpenStatus();
}

void TWinControl::ImmSetOpenStatus(bool Open) {
  if (HandleAllocated()) FHandle->ImmSetOpenStatus(Open);
}

std::string TWinControl::ImmGetCompositionStringA(uint32_t Index) const {
  // An empty string can mean no window as well as an empty composition part.
  return HandleAllocated() ? FHandle->ImmGetCompositionStringA(Index) : std::string();
}

}  // namespace tarn
