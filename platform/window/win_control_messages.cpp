// TWinControl: the platform's handling of messages (window procedure) and the
// key, mouse and focus events it raises.
#include "platform/portable/messages.h"
#include "platform/window/platform.h"
#include "platform/window/win_control.h"

namespace tarn {

// Turns window messages into state changes and calls of virtual hooks such as KeyDown, Click and
// DoEnter, whose versions here fire the assigned events. The key hooks run before the default
// handling so that they can cancel it; the mouse and focus hooks run after it. A left press and
// its release are tied together by FClicked and the mouse capture, which a cancel or a lost
// capture ends early. Font and colour changes travel down the control tree as CM_ messages, one
// level at a time.
void TWinControl::MainWndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      FLeftButtonHeld = true;
      break;
    case WM_LBUTTONUP:
      FLeftButtonHeld = false;
      break;
    default:
      break;
  }
  WndProc(Message);
}

void TWinControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // A handler that sets the key to 0 also stops the system's reaction: a cancelled Alt+F4
      // never becomes a close command.
      if (!DoKeyDown(Message)) DefaultHandler(Message);
      return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (!DoKeyUp(Message)) DefaultHandler(Message);
      return;
    case WM_CHAR:
      if (!DoKeyPress(Message)) DefaultHandler(Message);
      return;
    case WM_LBUTTONDOWN:
      HandleMouseButton(Message, mbLeft, true, false);
      return;
    case WM_LBUTTONDBLCLK:
      HandleMouseButton(Message, mbLeft, true, true);
      return;
    case WM_LBUTTONUP:
      HandleMouseButton(Message, mbLeft, false, false);
      return;
    case WM_RBUTTONDOWN:
      HandleMouseButton(Message, mbRight, true, false);
      return;
    case WM_RBUTTONDBLCLK:
      HandleMouseButton(Message, mbRight, true, true);
      return;
    case WM_RBUTTONUP:
      HandleMouseButton(Message, mbRight, false, false);
      return;
    case WM_MBUTTONDOWN:
      HandleMouseButton(Message, mbMiddle, true, false);
      return;
    case WM_MBUTTONDBLCLK:
      HandleMouseButton(Message, mbMiddle, true, true);
      return;
    case WM_MBUTTONUP:
      HandleMouseButton(Message, mbMiddle, false, false);
      return;
    case WM_MOUSEMOVE:
      DefaultHandler(Message);
      MouseMove(MouseFlagsToShiftState(Message.WParam), LoSigned(Message.LParam),
                HiSigned(Message.LParam));
      return;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      // The button-up may now go elsewhere: the press no longer counts as held.
      FLeftButtonHeld = false;
      // A button-up that still arrives after this raises MouseUp but no Click.
      FClicked = false;
      DefaultHandler(Message);
      return;
    case WM_SETFOCUS:
      DefaultHandler(Message);
      DoEnter();
      return;
    case WM_KILLFOCUS:
      DefaultHandler(Message);
      DoExit();
      return;
    case WM_WINDOWPOSCHANGED:
      // Copies bounds the user or the system changed into the stored properties. This comes before
      // the default handling, which sends WM_SIZE and WM_MOVE, so that their handlers already read
      // the new values.
      if (HandleAllocated()) {
        const TRect bounds = FHandle->BoundsRect();
        FLeft = bounds.Left;
        FTop = bounds.Top;
        FWidth = bounds.Width();
        FHeight = bounds.Height();
      }
      DefaultHandler(Message);
      return;
    case WM_SETCURSOR:
      HandleSetCursor(Message);
      return;
    case WM_ERASEBKGND:
      if (HandleAllocated()) FHandle->EraseBackground(Message.WParam, ColorToRGB(FColor));
      // A nonzero result tells the system that the background is done, so it does not erase again.
      Message.Result = 1;
      return;
    case CM_FONTCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTFONTCHANGED);
      Message.Result = 0;
      return;
    case CM_COLORCHANGED:
      Invalidate();
      NotifyControls(CM_PARENTCOLORCHANGED);
      Message.Result = 0;
      return;
    case CM_PARENTFONTCHANGED:
      // A child with its own font stops the change here. One that follows its parent performs
      // CM_FONTCHANGED through the assignment and so passes the font on to its own children.
      if (FParentFont && FParent) {
        FFont.Assign(&FParent->FFont);
        FParentFont = true;  // the assignment's change notification cleared it
      }
      Message.Result = 0;
      return;
    case CM_PARENTCOLORCHANGED:
      if (FParentColor && FParent) {
        SetColor(FParent->FColor);
        // SetColor clears the flag as for a colour set directly; without this line the control
        // would follow its parent only once.
        FParentColor = true;
      }
      Message.Result = 0;
      return;
    // Sending WM_SETCURSOR through Perform leaves the choice of cursor to HandleSetCursor and lets
    // a descendant's WndProc step in first.
    case CM_CURSORCHANGED:
      // Show the new cursor at once when the pointer is over the client area.
      if (HandleAllocated() && ClientRect().Contains(ScreenToClient(Platform().GetCursorPos())))
        Perform(WM_SETCURSOR, 0, MakeLParam(HTCLIENT, WM_MOUSEMOVE));
      Message.Result = 0;
      return;
    case CM_CTL3DCHANGED:
      Message.Result = 0;
      return;
    default:
      DefaultHandler(Message);
      return;
  }
}

// Common path of the nine button messages. A double click with the left button runs as: MouseDown;
// Click, MouseUp; DblClick, MouseDown with ssDouble; MouseUp.
void TWinControl::HandleMouseButton(TMessage& Message, TMouseButton Button, bool Down,
                                    bool Double) {
  // Position and modifiers are taken before DefaultHandler, which gets the message by reference.
  // The coordinates are signed because a captured mouse can be left of or above the client area: a
  // low word of 0xFFFB is x = -5.
  const int x = LoSigned(Message.LParam);
  const int y = HiSigned(Message.LParam);
  TShiftState shift = MouseFlagsToShiftState(Message.WParam);
  DefaultHandler(Message);
  if (Down) {
    if (Button == mbLeft) {
      // With the capture, moves and the button-up keep arriving after the pointer has left the
      // window.
      SetMouseCapture(true);
      // The second press of a double click does not count, so its release raises no further Click.
      // Set after taking the capture, since a WM_CAPTURECHANGED clears it.
      FClicked = !Double;
    }
    if (Double) {
      shift |= ssDouble;
      DblClick();
    }
    MouseDown(Button, shift, x, y);
    return;
  }
  if (Button == mbLeft) {
    // Read before releasing the capture, whose WM_CAPTURECHANGED clears it.
    const bool clicked = FClicked;
    FClicked = false;
    SetMouseCapture(false);
    // Dragging out cancels the click: with a client width of 100, a release at x = 120 raises only
    // MouseUp. The control must outlive Click, as MouseUp is called on it next.
    if (clicked && ClientRect().Contains({x, y})) Click();
  }
  MouseUp(Button, shift, x, y);
}

void TWinControl::HandleSetCursor(TMessage& Message) {
  // The low word is the hit-test code; borders and scroll bars are left to the system, which shows
  // its sizing arrows there.
  if (LoWord(static_cast<std::uintptr_t>(Message.LParam)) == HTCLIENT) {
    TPlatform& platform = Platform();
    // A screen-wide cursor wins over the control's own; when both are 0 the system's default
    // handling decides.
    const TCursor cursor = platform.ScreenCursor() != 0 ? platform.ScreenCursor() : FCursor;
    if (cursor != 0) {
      platform.ApplyCursor(cursor);
      Message.Result = 1;
      return;
    }
  }
  DefaultHandler(Message);
}

TShiftState TWinControl::KeyDataToShiftState(LPARAM KeyData) {
  TPlatform& platform = Platform();
  TShiftState shift = 0;
  if (platform.IsKeyDown(VK_SHIFT)) shift |= ssShift;
  if (platform.IsKeyDown(VK_CONTROL)) shift |= ssCtrl;
  if (KeyData & 0x20000000) shift |= ssAlt;
  return shift;
}

TShiftState TWinControl::MouseFlagsToShiftState(WPARAM Flags) {
  TShiftState shift = 0;
  if (Flags & MK_SHIFT) shift |= ssShift;
  if (Flags & MK_CONTROL) shift |= ssCtrl;
  if (Flags & MK_LBUTTON) shift |= ssLeft;
  if (Flags & MK_RBUTTON) shift |= ssRight;
  if (Flags & MK_MBUTTON) shift |= ssMiddle;
  // The MK_* flags tested above have no counterpart for Alt, hence the key state.
  if (Platform().IsKeyDown(VK_MENU)) shift |= ssAlt;
  return shift;
}

bool TWinControl::DoKeyDown(TMessage& Message) {
  uint16_t key = static_cast<uint16_t>(Message.WParam);
  KeyDown(key, KeyDataToShiftState(Message.LParam));
  // Written back so that the default handling sees a key the handler replaced, not the one that
  // arrived.
  Message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& Message) {
  uint16_t key = static_cast<uint16_t>(Message.WParam);
  KeyUp(key, KeyDataToShiftState(Message.LParam));
  Message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message) {
  char key = static_cast<char>(Message.WParam & 0xFF);
  KeyPress(key);
  // The unsigned cast avoids sign extension: where char is signed, 0xE9 is -23 and would otherwise
  // become a huge WParam.
  Message.WParam = static_cast<unsigned char>(key);
  return key == 0;
}

// A descendant that overrides this without calling the inherited one keeps OnKeyDown from firing.
void TWinControl::KeyDown(uint16_t& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::KeyUp(uint16_t& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TWinControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TWinControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TWinControl::Click() {
  Fire(OnClick, this);
}
void TWinControl::DblClick() {
  Fire(OnDblClick, this);
}
void TWinControl::DoEnter() {
  Fire(OnEnter, this);
}
void TWinControl::DoExit() {
  Fire(OnExit, this);
}

}  // namespace tarn
