// The class library's windowed control: an object that may or may not have a
// window at a given moment, is driven by messages through its window
// procedure, and keeps its properties (bounds, font, colour, cursor, parent)
// while it has none. Everything that needs the window does nothing without one.
//
// Messages: the backend passes every message of the window to MainWndProc,
// and so does Perform; MainWndProc calls WndProc. A descendant overrides WndProc, handles
// what it wants and passes the rest to the inherited WndProc ("the platform's
// handling"), which raises the key, mouse and focus events and ends in
// DefaultHandler (the system's default handling while a window exists).
//
// Lifetime: the C++ object owns its window. Destroying a control destroys its
// window and its children's windows (not the child objects, which only lose
// their parent). A descendant whose handlers must see its own window's
// destruction calls DestroyHandle in its own destructor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/window/control_types.h"
#include "platform/window/font.h"
#include "platform/window/geometry.h"
#include "platform/window/message.h"
#include "platform/window/window_handle.h"
#include "platform/window/window_services.h"

namespace tarn {

class TWinControl : public TObject {
 public:
  TWinControl();
  ~TWinControl() override;
  TWinControl(const TWinControl&) = delete;
  TWinControl& operator=(const TWinControl&) = delete;

  // --- Messages -----------------------------------------------------------
  // Where every message enters (the backend's delivery and Perform): the
  // left-button state follows the message as it arrives, before WndProc,
  // so that a descendant's handlers see it and can end it (a button-up the
  // control sends itself while handling the press clears it).
  void MainWndProc(TMessage& Message);
  virtual void WndProc(TMessage& Message);
  // The system's default handling while a window exists; result 0 otherwise.
  virtual void DefaultHandler(TMessage& Message);
  // Sends a message straight to the control (MainWndProc) and returns its result.
  LRESULT Perform(uint32_t Msg, WPARAM WParam = 0, LPARAM LParam = 0);

  // --- Window -------------------------------------------------------------
  bool HandleAllocated() const { return FHandle && FHandle->Exists(); }
  // Creates the window (and the parent's first) unless it exists.
  void HandleNeeded();
  // Creates the window, then those of the visible children. Throws
  // EInvalidOperation for a child control without a parent.
  void CreateHandle();
  void DestroyHandle();
  // Destroys and creates the window again (after a style change).
  void RecreateWnd();
  // The backend window while it exists, else null.
  TWindowHandle* WindowHandle() const { return HandleAllocated() ? FHandle.get() : nullptr; }
  // Called by the backend once WM_NCDESTROY has been handled.
  void HandleDestroyed();
  // Called once the stored properties have been applied (after loading a form).
  virtual void Loaded() {}

  // --- Parent and children ----------------------------------------------------
  TWinControl* Parent() const { return FParent; }
  // Re-parents; the window is destroyed and, when the new parent has one, created under it.
  void SetParent(TWinControl* Value);
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TWinControl* Controls(int Index) const { return FControls.at(Index); }

  // --- Bounds (outer size, border included; parent client coordinates) ----
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  void SetBounds(int Left, int Top, int Width, int Height);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  // The client area (0, 0, w, h): the window's, or the outer size without one.
  TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  // Sets the outer size so that the client area gets the given size.
  void SetClientSize(int Width, int Height);
  TPoint ClientToScreen(TPoint P) const;
  TPoint ScreenToClient(TPoint P) const;

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Has a window and is visible, and so are all its parents.
  bool Showing() const;

  // --- Appearance ---------------------------------------------------------
  // Changing the font (its OnChange) clears ParentFont and performs CM_FONTCHANGED.
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& Value) { FFont.Assign(&Value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  // Changing it clears ParentColor and performs CM_COLORCHANGED.
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  // The mouse cursor over the client area; changing it performs CM_CURSORCHANGED.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  // Changing it performs CM_CTL3DCHANGED.
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool Value);
  // Whether controls draw in the new 3D style (client edges instead of black borders).
  static constexpr bool NewStyleControls() { return true; }
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value) { FTabStop = Value; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  // Invalidate does not erase the background of an opaque control.
  bool Opaque() const { return FOpaque; }
  void SetOpaque(bool Value) { FOpaque = Value; }

  // --- Focus and mouse ----------------------------------------------------
  bool Focused() const;
  // Takes the keyboard focus; nothing without a window.
  void SetFocus();
  // The left button went down in this control and has not been released:
  // raised as WM_LBUTTONDOWN or WM_LBUTTONDBLCLK arrives, cleared as any
  // WM_LBUTTONUP arrives, and by WM_CANCELMODE, WM_CAPTURECHANGED and the
  // loss of the window.
  bool LeftButtonHeld() const { return FLeftButtonHeld; }
  bool MouseCapture() const;
  void SetMouseCapture(bool Value);

  // --- Painting and scrolling (no-ops without a window) -------------------
  void Invalidate();
  void InvalidateRect(const TRect& Rect, bool Erase = false);
  // Paints the invalid part at once.
  void Update();
  void Repaint();
  TRect ScrollWindowEx(int DX, int DY, const TRect* Scroll, const TRect* Clip, uint32_t Flags);
  // ScrollWindow: the uncovered part is invalidated and erased.
  void ScrollWindow(int DX, int DY, const TRect* Scroll, const TRect* Clip);
  // WM_SETREDRAW: while off, the window ignores invalidation and drawing.
  void SetRedraw(bool On);

  // --- System caret (false / no-op without a window) ----------------------
  bool CreateSystemCaret(int Width, int Height);
  bool DestroySystemCaret();
  bool ShowSystemCaret();
  bool HideSystemCaret();
  bool SetSystemCaretPos(int X, int Y);
  TPoint SystemCaretPos() const;

  // --- Scroll bars (SB_HORZ / SB_VERT) ------------------------------------
  // Returns the new position; 0 without a window.
  int SetScrollInfo(int Bar, const TScrollInfo& Info, bool Redraw = true);
  bool GetScrollInfo(int Bar, TScrollInfo& Info) const;
  // Returns the previous position.
  int SetScrollPos(int Bar, int Pos, bool Redraw = true);
  void ShowScrollBar(int Bar, bool Show);

  // --- Input method ---------------------------------------------------------
  void ImmSetCompositionWindow(const TCompositionForm& Form);
  void ImmSetCompositionFontA(const TFont& Font);
  bool ImmGetOpenStatus() const;
  void ImmSetOpenStatus(bool Open);
  std::string ImmGetCompositionStringA(uint32_t Index) const;

  // --- Events (fired only when assigned) ------------------------------------
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  // The modifiers of a key message: Shift and Ctrl from the key state, Alt from bit 29 of KeyData.
  static TShiftState KeyDataToShiftState(LPARAM KeyData);
  // The modifiers and buttons of a mouse message (its MK_* flags), Alt from the key state.
  static TShiftState MouseFlagsToShiftState(WPARAM Flags);

 protected:
  // Fills the creation parameters: WS_CHILD | WS_CLIPSIBLINGS, WS_VISIBLE and
  // WS_TABSTOP from the properties, class style CS_VREDRAW | CS_HREDRAW |
  // CS_DBLCLKS, the bounds, the caption and WinClassName.
  virtual void CreateParams(TCreateParams& Params);
  // Makes the window from CreateParams; a descendant calls the inherited one
  // first and then does what needs the window.
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& Params);
  virtual void DestroyWnd();

  // The window class name CreateParams uses.
  void SetWinClassName(const std::string& Value) { FWinClassName = Value; }

  // The platform's key handling: fires the event and reports whether the key
  // was cancelled (then the message's WParam is 0). DoKeyPress stores a changed character.
  bool DoKeyDown(TMessage& Message);
  bool DoKeyPress(TMessage& Message);
  bool DoKeyUp(TMessage& Message);
  virtual void KeyDown(uint16_t& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void KeyUp(uint16_t& Key, TShiftState Shift);
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void Click();
  virtual void DblClick();
  virtual void DoEnter();
  virtual void DoExit();

  // Sends a message to every child control.
  void NotifyControls(uint32_t Msg);

 private:
  void FontChanged();
  void HandleMouseButton(TMessage& Message, TMouseButton Button, bool Down, bool Double);
  void HandleSetCursor(TMessage& Message);

  std::unique_ptr<TWindowHandle> FHandle;
  // A destroyed window object, kept until no backend code can still be running in it.
  std::unique_ptr<TWindowHandle> FDeadHandle;
  TWinControl* FParent = nullptr;
  std::vector<TWinControl*> FControls;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  bool FVisible = true;
  TFont FFont;
  bool FParentFont = true;
  TColor FColor;
  bool FParentColor = true;
  TCursor FCursor = 0;
  bool FCtl3D = true;
  bool FTabStop = false;
  bool FOpaque = false;
  std::string FCaption;
  std::string FWinClassName = "TWinControl";
  bool FLeftButtonHeld = false;
  bool FClicked = false;
};

}  // namespace tarn
