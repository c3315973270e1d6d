// A real window for a control. Its window class (one per class name,
// registered on first use with the class style of that first window) has a
// procedure that finds this object through GWLP_USERDATA and hands every
// message to the control's WndProc; messages before WM_NCCREATE go to the
// system's default procedure. An exception a control throws while the
// system delivers a message is thrown again when the system call that sent
// it returns (or, for posted messages, by the message loop).
#pragma once

#include <windows.h>

#include "platform/win32/win32_surface.h"
#include "platform/window/window_handle.h"

namespace tarn {

class TWin32Platform;
class TWinControl;

class TWin32Window : public TWindowHandle {
 public:
  TWin32Window(TWin32Platform& Platform, TWinControl& Control);
  ~TWin32Window() override;

  HWND Hwnd() const { return FHwnd; }
  TWinControl& Control() const { return FControl; }
  // The window procedure of every window of ours (superclasses included).
  static LRESULT CALLBACK Proc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

  void Create(const TCreateParams& Params, TWindowHandle* Parent) override;
  void Destroy() override;
  bool Exists() const override { return FHwnd != nullptr; }
  void DefaultWindowProc(TMessage& Message) override;
  void Post(uint32_t Msg, WPARAM WParam, LPARAM LParam) override;
  TRect BoundsRect() override;
  TRect ClientRect() override;
  void SetBounds(const TRect& Bounds) override;
  void SetVisible(bool Visible) override;
  void SetCaption(const std::string& Caption) override;
  TPoint ClientToScreen(TPoint P) override;
  TPoint ScreenToClient(TPoint P) override;
  void InvalidateRect(const TRect* Rect, bool Erase) override;
  void UpdateWindow() override;
  TDrawSurface& BeginPaint(TRect& PaintRect) override;
  void EndPaint() override;
  TDrawSurface& WindowSurface() override { return FWindowSurface; }
  void EraseBackground(WPARAM DeviceContext, TColorRef Color) override;
  TRect ScrollWindowEx(int DX, int DY, const TRect* Scroll, const TRect* Clip,
                       uint32_t Flags) override;
  void SetFocus() override;
  bool HasFocus() override;
  void SetCapture() override;
  void ReleaseCapture() override;
  bool HasCapture() override;
  bool CreateCaret(int Width, int Height) override;
  bool DestroyCaret() override;
  bool ShowCaret() override;
  bool HideCaret() override;
  bool SetCaretPos(TPoint P) override;
  TPoint CaretPos() override;
  int SetScrollInfo(int Bar, const TScrollInfo& Info, bool Redraw) override;
  bool GetScrollInfo(int Bar, TScrollInfo& Info) override;
  void ShowScrollBar(int Bar, bool Show) override;
  void ImmSetCompositionWindow(const TCompositionForm& Form) override;
  void ImmSetCompositionFontA(const TFontKey& Font) override;
  bool ImmGetOpenStatus() override;
  void ImmSetOpenStatus(bool Open) override;
  std::string ImmGetCompositionStringA(uint32_t Index) override;

 private:
  void EnsureClass(const TCreateParams& Params);

  TWin32Platform& FPlatform;
  TWinControl& FControl;
  HWND FHwnd = nullptr;
  // A common control's own procedure, for the default handling.
  WNDPROC FSystemProc = nullptr;
  PAINTSTRUCT FPaint{};
  bool FPainting = false;
  TWin32WindowSurface FWindowSurface;
  TWin32DCSurface FPaintSurface;
};

// The window of a control, or null while it has none (or another backend's).
HWND HwndOf(const TWinControl& Control);

}  // namespace tarn
