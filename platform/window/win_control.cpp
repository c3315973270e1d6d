// TWinControl: window lifecycle, parent and children, bounds and properties.
#include "platform/window/win_control.h"

#include <algorithm>

#include "platform/portable/exceptions.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

// The high bit marks the colour as a system colour index, which ColorToRGB looks up when it is
// needed.
TWinControl::TWinControl() : FColor(static_cast<TColor>(0x80000000u | COLOR_WINDOW)) {
  FFont.OnChange = [this](TObject*) { FontChanged(); };
}

TWinControl::~TWinControl() {
  // The window goes first, while the links to parent and children are still in place. The children
  // are only detached, not deleted: FControls does not own them.
  DestroyHandle();
  for (TWinControl* child : FControls) child->FParent = nullptr;
  FControls.clear();
  if (FParent) {
    auto& siblings = FParent->FControls;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

// Calls the window procedure directly, without the message queue, so it also works before a window
// exists; DefaultHandler then answers 0.
LRESULT TWinControl::Perform(uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  MainWndProc(message);
  return message.Result;
}

void TWinControl::DefaultHandler(TMessage& Message) {
  if (HandleAllocated())
    FHandle->DefaultWindowProc(Message);
  else
    Message.Result = 0;
}

// --- Window ---------------------------------------------------------------

void TWinControl::HandleNeeded() {
  if (HandleAllocated()) return;
  // Ancestors come first, since a child window needs its parent's window. Creating the parent may
  // already create this control as a visible child; CreateHandle then returns at once.
  if (FParent) FParent->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateHandle() {
  if (HandleAllocated()) return;
  CreateWnd();
  // Copy: a child's creation may re-enter and change the list.
  const std::vector<TWinControl*> children = FControls;
  // Hidden children get no window here; SetVisible creates it when they are first shown. The
  // handle is checked for each child because an earlier one's creation may have made it already.
  for (TWinControl* child : children)
    if (child->FVisible && !child->HandleAllocated()) child->CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Caption = FCaption;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FVisible) Params.Style |= WS_VISIBLE;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  Params.ExStyle = 0;
  Params.X = FLeft;
  Params.Y = FTop;
  Params.Width = FWidth;
  Params.Height = FHeight;
  Params.ClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  Params.WinClassName = FWinClassName;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  // Checked on the finished parameters, so a window without WS_CHILD may exist without a parent.
  if ((params.Style & WS_CHILD) && !(FParent && FParent->HandleAllocated()))
    throw EInvalidOperation("Control '" + FWinClassName + "' has no parent window");
  CreateWindowHandle(params);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  FDeadHandle.reset();
  FHandle = Platform().NewWindowHandle(*this);
  try {
    FHandle->Create(Params, FParent ? FParent->WindowHandle() : nullptr);
  } catch (...) {
    // A failed creation leaves no half-made window object behind, so a later attempt starts
    // afresh.
    FHandle.reset();
    throw;
  }
}

void TWinControl::DestroyWnd() {
  if (FHandle) FHandle->Destroy();
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  // When the backend reports the loss through HandleDestroyed, FHandle is already empty after this
  // call.
  if (FHandle->Exists()) DestroyWnd();
  // A backend that could not report the loss leaves the object here.
  if (FHandle) FDeadHandle = std::move(FHandle);
  FLeftButtonHeld = false;
  FClicked = false;
}

// Makes the window anew so that CreateParams reads the current properties; a control without a
// window stays without one.
void TWinControl::RecreateWnd() {
  if (!HandleAllocated()) return;
  DestroyHandle();
  CreateHandle();
}

void TWinControl::HandleDestroyed() {
  // The object is parked rather than deleted, because its own code may still be running further up
  // the call stack. CreateWindowHandle frees it before making the next one.
  FDeadHandle = std::move(FHandle);
  FLeftButtonHeld = false;
  FClicked = false;
}

// --- Parent and children ----------------------------------------------------

void TWinControl::SetParent(TWinControl* Value) {
  if (Value == FParent) return;
  // The walk starts at the new parent itself, so it refuses both this control and any of its
  // descendants before anything is changed.
  for (TWinControl* p = Value; p; p = p->FParent)
    if (p == this) throw EInvalidOperation("A control cannot be its own parent");
  DestroyHandle();
  if (FParent) {
    auto& siblings = FParent->FControls;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  FParent = Value;
  if (!FParent) return;
  FParent->FControls.push_back(this);
  // The link to the parent is set by now, so handlers can read its font and colour. The window
  // comes last and is created with the inherited values.
  if (FParentFont) Perform(CM_PARENTFONTCHANGED);
  if (FParentColor) Perform(CM_PARENTCOLORCHANGED);
  if (FVisible && FParent->HandleAllocated()) CreateHandle();
}

void TWinControl::NotifyControls(uint32_t Msg) {
  // A copy, because a handler may change the list during the loop.
  const std::vector<TWinControl*> children = FControls;
  for (TWinControl* child : children) child->Perform(Msg);
}

// --- Bounds ----------------------------------------------------------------

void TWinControl::SetBounds(int Left, int Top, int Width, int Height) {
  // Clamped before the comparison, so a negative size counts as 0 there too.
  Width = (std::max)(Width, 0);
  Height = (std::max)(Height, 0);
  if (Left == FLeft && Top == FTop && Width == FWidth && Height == FHeight) return;
  FLeft = Left;
  FTop = Top;
  FWidth = Width;
  FHeight = Height;
  // The window reports its actual bounds back through WM_WINDOWPOSCHANGED.
  if (HandleAllocated()) FHandle->SetBounds(Bounds(Left, Top, Width, Height));
}

TRect TWinControl::ClientRect() const {
  if (HandleAllocated()) return FHandle->ClientRect();
  return Rect(0, 0, FWidth, FHeight);
}

void TWinControl::SetClientSize(int Width, int Height) {
  const TRect client = ClientRect();
  // Adds the present difference between outer and client size. With a width of 200, a client width
  // of 196 and 300 wanted, the new width is 200 - 196 + 300 = 304.
  SetBounds(FLeft, FTop, FWidth - client.Width() + Width, FHeight - client.Height() + Height);
}

TPoint TWinControl::ClientToScreen(TPoint P) const {
  return HandleAllocated() ? FHandle->ClientToScreen(P) : P;
}

TPoint TWinControl::ScreenToClient(TPoint P) const {
  return HandleAllocated() ? FHandle->ScreenToClient(P) : P;
}

// Hiding keeps the window. Showing creates a missing one only if the parent has a window;
// otherwise the parent's CreateHandle does it later.
void TWinControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  if (HandleAllocated())
    FHandle->SetVisible(Value);
  else if (Value && FParent && FParent->HandleAllocated())
    CreateHandle();
}

// True only if this control and every ancestor are visible and have a window.
bool TWinControl::Showing() const {
  if (!HandleAllocated() || !FVisible) return false;
  return !FParent || FParent->Showing();
}

// --- Appearance ---------------------------------------------------------

void TWinControl::FontChanged() {
  FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TWinControl::SetParentFont(bool Value) {
  if (Value == FParentFont) return;
  FParentFont = Value;
  // Turning the flag off sends nothing and keeps the font as it is.
  if (Value && FParent) Perform(CM_PARENTFONTCHANGED);
}

void TWinControl::SetColor(TColor Value) {
  // Setting the present colour again changes nothing, so FParentColor stays as it was too.
  if (Value == FColor) return;
  FColor = Value;
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TWinControl::SetParentColor(bool Value) {
  if (Value == FParentColor) return;
  FParentColor = Value;
  if (Value && FParent) Perform(CM_PARENTCOLORCHANGED);
}

void TWinControl::SetCursor(TCursor Value) {
  if (Value == FCursor) return;
  FCursor = Value;
  Perform(CM_CURSORCHANGED);
}

void TWinControl::SetCtl3D(bool Value) {
  if (Value == FCtl3D) return;
  FCtl3D = Value;
  Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  // Without a window the text waits in FCaption until CreateParams passes it on.
  if (HandleAllocated()) FHandle->SetCaption(Value);
}

// --- Focus and mouse ----------------------------------------------------

bool TWinControl::Focused() const {
  return HandleAllocated() && FHandle->HasFocus();
}

void TWinControl::SetFocus() {
  // Without a window the request is dropped, not remembered.
  if (HandleAllocated()) FHandle->SetFocus();
}

bool TWinControl::MouseCapture() const {
  return HandleAllocated() && FHandle->HasCapture();
}

void TWinControl::SetMouseCapture(bool Value) {
  // Compared with the real capture state, so passing false releases nothing when this window does
  // not hold the capture.
  if (!HandleAllocated() || Value == FHandle->HasCapture()) return;
  if (Value)
    FHandle->SetCapture();
  else
    FHandle->ReleaseCapture();
}

}  // namespace tarn
