// One headless window: the state a real window would keep (bounds, styles,
// client area, scroll bars, update region, redraw switch, input-method
// context), the messages the system would send for each change, and a record
// of what the control asked, for tests.
//
// Messages it sends like the system: WM_NCCREATE, WM_CREATE, WM_SIZE and
// WM_MOVE on creation; WM_WINDOWPOSCHANGED on a bounds or frame change (whose
// default handling sends WM_SIZE when the client size changed and WM_MOVE
// when the position did); WM_SHOWWINDOW; WM_DESTROY and WM_NCDESTROY;
// WM_ERASEBKGND and WM_PAINT from a paint; focus and capture messages through
// the platform. Default handling (DefWindowProc) covers WM_SETREDRAW,
// WM_WINDOWPOSCHANGED, WM_CLOSE (destroys), WM_RBUTTONUP (WM_CONTEXTMENU),
// WM_SETCURSOR (the arrow), WM_NCHITTEST (client), WM_MOUSEWHEEL (a child
// sends it on to its parent), WM_IME_COMPOSITION with a
// result (posts one WM_IME_CHAR per character) and WM_IME_CHAR (posts one
// WM_CHAR per byte, lead byte first).
//
// Painting: a hidden window or one whose redraw is off ignores invalidation
// (recorded as ignored) and draws nothing; switching redraw off validates it. Showing a window,
// creating it visible, or growing it invalidates: the whole window when its class has CS_HREDRAW /
// CS_VREDRAW for the changed direction, else only the uncovered strips. The update region is kept
// as rectangles; UpdateRect is their bound. Windows do not clip one another: overlapping siblings
// and a parent under its children are all painted as if uncovered. A scroll moves the pixels of
// its area and the update region inside it; in record-only mode (the window shows, its surface
// was switched off) it keeps the call and the rectangles but moves no pixels.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_surface.h"
#include "platform/window/window_handle.h"

namespace tarn {

class THeadlessPlatform;
class TWinControl;

struct TInvalidation {
  bool Whole = false;  // null rectangle: the whole client area
  TRect Rect;
  bool Erase = false;
  bool Ignored = false;  // the window did not show (hidden or redraw off)
};

struct TScrollCall {
  int DX = 0;
  int DY = 0;
  bool HasScroll = false;
  TRect Scroll;
  bool HasClip = false;
  TRect Clip;
  uint32_t Flags = 0;
  TRect Update;  // the uncovered rectangle returned
  // How many drawing calls the window's surface had recorded before it, so
  // that a replay can put the scroll between them.
  std::size_t DrawCallsBefore = 0;
};

struct TScrollInfoCall {
  int Bar = 0;
  TScrollInfo Info;  // as passed
  bool Redraw = false;
  int Result = 0;  // the position returned
};

class THeadlessWindow : public TWindowHandle {
 public:
  THeadlessWindow(THeadlessPlatform& Platform, TWinControl& Control);
  ~THeadlessWindow() override;

  // --- TWindowHandle --------------------------------------------------------
  void Create(const TCreateParams& Params, TWindowHandle* Parent) override;
  void Destroy() override;
  bool Exists() const override { return FExists; }
  void DefaultWindowProc(TMessage& Message) override;
  void Post(uint32_t Msg, WPARAM WParam, LPARAM LParam) override;
  TRect BoundsRect() override { return FBounds; }
  TRect ClientRect() override;
  void SetBounds(const TRect& Bounds) override;
  void SetVisible(bool Visible) override;
  void SetCaption(const std::string& Caption) override { FCaption = Caption; }
  TPoint ClientToScreen(TPoint P) override;
  TPoint ScreenToClient(TPoint P) override;
  void InvalidateRect(const TRect* Rect, bool Erase) override;
  void UpdateWindow() override;
  TDrawSurface& BeginPaint(TRect& PaintRect) override;
  void EndPaint() override;
  TDrawSurface& WindowSurface() override { return FSurface; }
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
  bool ImmGetOpenStatus() override { return FImeOpen; }
  void ImmSetOpenStatus(bool Open) override { FImeOpen = Open; }
  std::string ImmGetCompositionStringA(uint32_t Index) override;

  // --- Driving it ---------------------------------------------------------
  // Delivers a message to the control's window procedure, as SendMessage does.
  LRESULT Send(uint32_t Msg, WPARAM WParam = 0, LPARAM LParam = 0);
  // What the input method holds for a composition part (GCS_RESULTSTR ...).
  void SetCompositionString(uint32_t Index, const std::string& Bytes);
  // The 32-bit tracking position GetScrollInfo reports (SIF_TRACKPOS) while a thumb is dragged.
  void SetTrackPos(int Bar, int Pos);

  // --- Reading it ---------------------------------------------------------
  TWinControl& Control() const { return FControl; }
  // The window's number (what an HWND would be); wParam of focus messages.
  uintptr_t Id() const { return FId; }
  THeadlessWindow* ParentWindow() const { return FParent; }
  const std::vector<THeadlessWindow*>& ChildWindows() const { return FChildren; }
  const TCreateParams& Params() const { return FParams; }
  // The class style in force: that of the first window of this class name,
  // which may differ from Params().ClassStyle, as with the system.
  uint32_t ClassStyle() const { return FClassStyle; }
  // The style now: the created one with WS_VISIBLE, WS_HSCROLL and WS_VSCROLL kept current.
  uint32_t Style() const { return FStyle; }
  uint32_t ExStyle() const { return FParams.ExStyle; }
  const std::string& Caption() const { return FCaption; }
  bool Visible() const { return (FStyle & 0x10000000u) != 0; }
  // Visible with every parent, and redraw on.
  bool IsWindowVisible() const;
  bool RedrawEnabled() const { return FRedraw; }

  // The whole state of a standard scroll bar (fMask SIF_ALL).
  TScrollInfo ScrollBar(int Bar) const;
  bool ScrollBarVisible(int Bar) const;
  bool ScrollBarDisabled(int Bar) const;
  const std::vector<TScrollInfoCall>& ScrollInfoCalls() const { return FScrollInfoCalls; }

  const std::vector<TInvalidation>& Invalidations() const { return FInvalidations; }
  // The bound of the update region (empty when nothing is invalid).
  TRect UpdateRect() const;
  bool NeedsPaint() const { return !FUpdate.empty(); }
  bool EraseNeeded() const { return FEraseNeeded; }
  int PaintCount() const { return FPaintCount; }
  const std::vector<TScrollCall>& Scrolls() const { return FScrolls; }

  // The last composition window and font set, and how often each was set.
  const TCompositionForm& CompositionForm() const { return FCompositionForm; }
  int CompositionWindowCount() const { return FCompositionWindowCount; }
  const TFontKey& CompositionFont() const { return FCompositionFont; }
  int CompositionFontCount() const { return FCompositionFontCount; }

  THeadlessSurface& Surface() { return FSurface; }
  // Forgets the recorded calls (invalidations, scrolls, scroll-info calls, drawing).
  void ClearRecords();

  // Internal to the backend: destroys a child along with this window.
  void SendDestroy();
  void FinishDestroy();

 private:
  struct TBar {
    bool Known = false;  // has state: the style had the bar, or it was set or shown
    bool Visible = false;
    bool Disabled = false;
    int Min = 0;
    int Max = 100;
    int Page = 0;
    int Pos = 0;
    int TrackPos = 0;
    bool Tracking = false;
  };

  TBar& Bar(int Bar) { return Bar == 1 ? FVert : FHorz; }
  const TBar& Bar(int Bar) const { return Bar == 1 ? FVert : FHorz; }
  void SetBarVisible(int Bar, bool Visible);
  // Sets a bar's visibility and style bit; true when it changed.
  bool SetBarFlag(int Bar, bool Visible);
  // Frame sizes from the style (left/right/bottom, top).
  int Frame() const;
  int TopInset() const;
  TRect ComputeClient() const;
  // Sends WM_WINDOWPOSCHANGED after a bounds or frame change and invalidates what it uncovered.
  void Reposition(const TRect& OldClient);
  void AddUpdate(const TRect& Rect, bool Erase);
  // The window contents inside Area moved by DX, DY, as a scroll does.
  void MovePixels(const TRect& Area, int DX, int DY);
  void InvalidateWhole(bool Erase);

  THeadlessPlatform& FPlatform;
  TWinControl& FControl;
  uintptr_t FId = 0;
  bool FExists = false;
  bool FDestroying = false;
  TCreateParams FParams;
  uint32_t FStyle = 0;
  uint32_t FClassStyle = 0;
  std::string FCaption;
  THeadlessWindow* FParent = nullptr;
  std::vector<THeadlessWindow*> FChildren;
  TRect FBounds;
  // Sizes last reported with WM_SIZE / WM_MOVE.
  int FReportedWidth = -1;
  int FReportedHeight = -1;
  TPoint FReportedPos{-100000, -100000};
  bool FRedraw = true;
  TBar FHorz;
  TBar FVert;
  std::vector<TRect> FUpdate;
  bool FEraseNeeded = false;
  bool FInPaint = false;
  int FPaintCount = 0;
  THeadlessSurface FSurface;
  std::vector<TInvalidation> FInvalidations;
  std::vector<TScrollCall> FScrolls;
  std::vector<TScrollInfoCall> FScrollInfoCalls;
  bool FImeOpen = false;
  TCompositionForm FCompositionForm;
  int FCompositionWindowCount = 0;
  TFontKey FCompositionFont;
  int FCompositionFontCount = 0;
  std::map<uint32_t, std::string> FComposition;
};

// The headless window of a control, or null while it has none (or another backend's).
THeadlessWindow* HeadlessWindowOf(const TWinControl& Control);

}  // namespace tarn
