// The backend side of one window: what a control asks of its window once it
// exists. The Win32 backend wraps an HWND; the headless backend keeps the
// same state in memory and records it for tests.
#pragma once

#include <string>

#include "platform/window/draw_surface.h"
#include "platform/window/graphics_types.h"
#include "platform/window/message.h"
#include "platform/window/window_services.h"

namespace tarn {

class TWindowHandle {
 public:
  virtual ~TWindowHandle() = default;

  // Makes the window (CreateWindowEx). Messages sent during creation already
  // reach the control, which counts as having a window from the first of them.
  // Throws Exception when the system refuses.
  virtual void Create(const TCreateParams& Params, TWindowHandle* Parent) = 0;
  // DestroyWindow: the control receives WM_DESTROY and WM_NCDESTROY, after
  // which the backend reports the loss through TWinControl::HandleDestroyed.
  virtual void Destroy() = 0;
  // True from the first message of creation until WM_NCDESTROY has been handled.
  virtual bool Exists() const = 0;

  // The system's default handling of a message (DefWindowProc).
  virtual void DefaultWindowProc(TMessage& Message) = 0;
  // Puts a message in the queue (PostMessage).
  virtual void Post(uint32_t Msg, WPARAM WParam, LPARAM LParam) = 0;

  // Geometry: the outer rectangle in the parent's client coordinates (the
  // screen for a top-level window) and the client rectangle (0, 0, w, h).
  virtual TRect BoundsRect() = 0;
  virtual TRect ClientRect() = 0;
  // SetWindowPos; the control gets WM_WINDOWPOSCHANGED and, when the size
  // changed, WM_SIZE.
  virtual void SetBounds(const TRect& Bounds) = 0;
  virtual void SetVisible(bool Visible) = 0;
  virtual void SetCaption(const std::string& Caption) = 0;
  virtual TPoint ClientToScreen(TPoint P) = 0;
  virtual TPoint ScreenToClient(TPoint P) = 0;

  // Painting. Invalidation adds to the update region; UpdateWindow paints it
  // at once (WM_PAINT). BeginPaint hands out the surface of the paint request
  // and its rectangle; EndPaint validates it.
  virtual void InvalidateRect(const TRect* Rect, bool Erase) = 0;
  virtual void UpdateWindow() = 0;
  virtual TDrawSurface& BeginPaint(TRect& PaintRect) = 0;
  virtual void EndPaint() = 0;
  // Drawing outside a paint request (GetDC).
  virtual TDrawSurface& WindowSurface() = 0;
  // Fills the client area of the device given by WM_ERASEBKGND's wParam.
  virtual void EraseBackground(WPARAM DeviceContext, TColorRef Color) = 0;
  // ScrollWindowEx: moves the pixels inside Scroll (null = client area),
  // limited to Clip (null = no limit), by (DX, DY); returns the uncovered
  // rectangle, invalidated without erasing when Flags has SW_INVALIDATE.
  virtual TRect ScrollWindowEx(int DX, int DY, const TRect* Scroll, const TRect* Clip,
                               uint32_t Flags) = 0;

  // Focus and mouse capture.
  virtual void SetFocus() = 0;
  virtual bool HasFocus() = 0;
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool HasCapture() = 0;

  // The system caret: one per thread, owned by the window that created it
  // last. A new caret starts hidden; hiding nests, and ShowCaret undoes one
  // HideCaret. Each returns false when the call did not apply.
  virtual bool CreateCaret(int Width, int Height) = 0;
  virtual bool DestroyCaret() = 0;
  virtual bool ShowCaret() = 0;
  virtual bool HideCaret() = 0;
  virtual bool SetCaretPos(TPoint P) = 0;
  virtual TPoint CaretPos() = 0;

  // The window's standard scroll bars (SB_HORZ, SB_VERT).
  virtual int SetScrollInfo(int Bar, const TScrollInfo& Info, bool Redraw) = 0;
  // Fills the fields named by Info.fMask; false when the bar has no state.
  virtual bool GetScrollInfo(int Bar, TScrollInfo& Info) = 0;
  virtual void ShowScrollBar(int Bar, bool Show) = 0;

  // The window's input-method context.
  virtual void ImmSetCompositionWindow(const TCompositionForm& Form) = 0;
  virtual void ImmSetCompositionFontA(const TFontKey& Font) = 0;
  virtual bool ImmGetOpenStatus() = 0;
  virtual void ImmSetOpenStatus(bool Open) = 0;
  // The bytes of one part of the composition (GCS_RESULTSTR, GCS_COMPSTR).
  virtual std::string ImmGetCompositionStringA(uint32_t Index) = 0;
};

}  // namespace tarn
