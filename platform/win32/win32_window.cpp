/*
 * A TWin32Window ties one control to one system window. Create registers the window class if
 * needed and passes this object to CreateWindowExA; Proc picks it up in WM_NCCREATE, stores it in
 * the window's user data and from then on routes messages to the control. An exception thrown in a
 * handler is kept with the platform, and the methods whose system calls can run handlers rethrow
 * it once the call has returned. WM_NCDESTROY cuts the link and tells the control, which may then
 * release the object.
 */
#include "platform/win32/win32_window.h"

#include <imm.h>

#include <map>
#include <string>
#include <vector>

#include "platform/portable/exceptions.h"
#include "platform/win32/win32_platform.h"
#include "platform/window/control_messages.h"
#include "platform/window/win_control.h"

namespace tarn {
namespace {

RECT ToRECT(const TRect& R) {
  return RECT{R.Left, R.Top, R.Right, R.Bottom};
}
TRect FromRECT(const RECT& R) {
  return Rect(R.left, R.top, R.right, R.bottom);
}

// The input-method context of a window for one call.
class TImeContext {
 public:
  explicit TImeContext(HWND Window) : FWindow(Window), FContext(ImmGetContext(Window)) {}
  ~TImeContext() {
    // ImmGetContext gives null for a window without an input context; users of this class test for
    // that before each call.
    if (FContext) ImmReleaseContext(FWindow, FContext);
  }
  TImeContext(const TImeContext&) = delete;
  TImeContext& operator=(const TImeContext&) = delete;
  operator HIMC() const { return FContext; }

 private:
  HWND FWindow;
  HIMC FContext;
};

}  // namespace

TWin32Window::TWin32Window(TWin32Platform& Platform, TWinControl& Control)
    : FPlatform(Platform),
      FControl(Control),
      FWindowSurface(Platform, nullptr),
      FPaintSurface(Platform) {}

TWin32Window::~TWin32Window() {
  // Normally gone through WM_NCDESTROY; an object released early must not leave a window behind.
  if (FHwnd) {
    // With the user data cleared first, Proc no longer finds this object, so the messages sent by
    // DestroyWindow go to the system's procedure and not to the control.
    SetWindowLongPtrA(FHwnd, GWLP_USERDATA, 0);
    HWND window = FHwnd;
    FHwnd = nullptr;
    DestroyWindow(window);
  }
}

namespace {

TWinControl* OwnControl(HWND Window) {
  if (!Window) return nullptr;
  const auto proc = reinterpret_cast<WNDPROC>(GetClassLongPtrA(Window, GCLP_WNDPROC));
  // User data is only a TWin32Window when the class uses our procedure; in another window it may
  // hold any value, and the cast below would be wrong.
  if (proc != &TWin32Window::Proc) return nullptr;
  auto* window = reinterpret_cast<TWin32Window*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
  return window ? &window->Control() : nullptr;
}

}  // namespace

HWND HwndOf(const TWinControl& Control) {
  // The cast gives null both for a control without a window handle and for a handle of another
  // kind.
  auto* window = dynamic_cast<TWin32Window*>(Control.WindowHandle());
  return window ? window->Hwnd() : nullptr;
}

namespace {

// The system procedures of superclassed common controls, by our class name.
std::map<std::string, WNDPROC>& SystemProcs() {
  static std::map<std::string, WNDPROC> procs;
  return procs;
}

// Registers ClassName as the system class SystemClass with our procedure
// on top; returns the system's procedure.
WNDPROC Superclass(HINSTANCE Instance, const std::string& ClassName, const std::string& SystemClass,
                   WNDPROC Proc) {
  // Starting from the system class's own description keeps its extra window bytes, which its
  // procedure relies on. Only the procedure, instance, name and one style bit are changed.
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  if (!GetClassInfoExA(nullptr, SystemClass.c_str(), &wc))
    throw Exception("Cannot find window class " + SystemClass);
  const WNDPROC system = wc.lpfnWndProc;
  wc.lpfnWndProc = Proc;
  wc.hInstance = Instance;
  wc.lpszClassName = ClassName.c_str();
  wc.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
  if (!RegisterClassExA(&wc)) throw Exception("Cannot register window class " + ClassName);
  return system;
}

}  // namespace

LRESULT CALLBACK TWin32Window::Proc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto* self = reinterpret_cast<TWin32Window*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
  if (!self && Msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(LParam);
    // This is the last argument of CreateWindowExA. The handle is stored here because the control
    // already handles messages, and may use it, while CreateWindowExA is still running.
    self = static_cast<TWin32Window*>(create->lpCreateParams);
    SetWindowLongPtrA(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->FHwnd = Window;
    self->FWindowSurface.SetWindow(Window);
  }
  if (!self) {
    // Before WM_NCCREATE: a common control's own procedure, else the default one.
    char name[64] = {};
    // Messages also land here after the user data has been cleared. FSystemProc is out of reach
    // without the object, so the procedure is looked up by class name.
    GetClassNameA(Window, name, sizeof(name));
    auto it = SystemProcs().find(name);
    if (it != SystemProcs().end()) return CallWindowProcA(it->second, Window, Msg, WParam, LParam);
    return DefWindowProcA(Window, Msg, WParam, LParam);
  }
  TMessage message{Msg, WParam, LParam, 0};
  // A common control's notification goes to the control itself first.
  TWinControl* notifier = nullptr;
  // A command from a menu or an accelerator has a zero LParam; it has no notifier and goes to this
  // window's control.
  if (Msg == WM_NOTIFY && LParam)
    notifier = OwnControl(reinterpret_cast<const NMHDR*>(LParam)->hwndFrom);
  else if (Msg == WM_COMMAND && LParam)
    notifier = OwnControl(reinterpret_cast<HWND>(LParam));
  if (notifier && notifier != &self->FControl) {
    // The changed number lets a control tell its own notifications from those its children send to
    // it. The parent's control does not see the message.
    message.Msg = Msg == WM_NOTIFY ? CN_NOTIFY : CN_COMMAND;
    try {
      notifier->MainWndProc(message);
    } catch (...) {
      TWin32Platform::KeepException(std::current_exception());
    }
    return message.Result;
  }
  try {
    self->FControl.MainWndProc(message);
  } catch (...) {
    // Exceptions cannot unwind through the system's frames; the loop rethrows it.
    TWin32Platform::KeepException(std::current_exception());
    // A zero result for WM_NCCREATE would make CreateWindowExA fail, so the default handling
    // answers instead; Create then rethrows the kept exception.
    message.Result = Msg == WM_NCCREATE ? DefWindowProcA(Window, Msg, WParam, LParam) : 0;
  }
  if (Msg == WM_NCDESTROY) {
    // Both links are cut before the control is told, so HwndOf gives null during HandleDestroyed
    // and Proc can no longer reach an object that may be gone.
    SetWindowLongPtrA(Window, GWLP_USERDATA, 0);
    self->FHwnd = nullptr;
    // Last: the control may release this object now.
    self->FControl.HandleDestroyed();
  }
  // The message is a local, so reading it is fine even when self has been released.
  return message.Result;
}

void TWin32Window::EnsureClass(const TCreateParams& Params) {
  if (!Params.SystemClassName.empty()) {
    auto& procs = SystemProcs();
    auto it = procs.find(Params.WinClassName);
    // A superclass is registered once for each class name. Later windows of that class take the
    // system's procedure from the map, as a second registration would fail.
    if (it == procs.end())
      it =
          procs
              .emplace(Params.WinClassName, Superclass(FPlatform.Instance(), Params.WinClassName,
                                                       Params.SystemClassName, &TWin32Window::Proc))
              .first;
    FSystemProc = it->second;
    return;
  }
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  // The first window of a class fixes its style: once the name is registered, ClassStyle in later
  // Params has no effect.
  if (GetClassInfoExA(FPlatform.Instance(), Params.WinClassName.c_str(), &existing)) return;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = Params.ClassStyle;
  wc.lpfnWndProc = &TWin32Window::Proc;
  wc.hInstance = FPlatform.Instance();
  wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  wc.hbrBackground = nullptr;  // the control erases in WM_ERASEBKGND
  wc.lpszClassName = Params.WinClassName.c_str();
  if (!RegisterClassExA(&wc))
    throw Exception("Cannot register window class " + Params.WinClassName);
}

void TWin32Window::Create(const TCreateParams& Params, TWindowHandle* Parent) {
  // A second call keeps the existing window and ignores the new parameters.
  if (FHwnd) return;
  EnsureClass(Params);
  auto* parent = dynamic_cast<TWin32Window*>(Parent);
  HWND created =
      CreateWindowExA(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(),
                      Params.Style, Params.X, Params.Y, Params.Width, Params.Height,
                      parent ? parent->FHwnd : nullptr, nullptr, FPlatform.Instance(), this);
  // A handler's own exception says more than the general error below, so it is rethrown before the
  // handle is tested.
  TWin32Platform::RethrowKeptException();
  if (!created) throw Exception("Error creating window");
}

void TWin32Window::Destroy() {
  if (FHwnd) DestroyWindow(FHwnd);
  // The control may have released this object during DestroyWindow, so nothing after that call may
  // touch a member; this function is static.
  TWin32Platform::RethrowKeptException();
}

void TWin32Window::DefaultWindowProc(TMessage& Message) {
  // A superclassed control draws and behaves through the system's procedure; DefWindowProcA alone
  // would leave it without both.
  Message.Result =
      FSystemProc ? CallWindowProcA(FSystemProc, FHwnd, Message.Msg, Message.WParam, Message.LParam)
                  : DefWindowProcA(FHwnd, Message.Msg, Message.WParam, Message.LParam);
}

void TWin32Window::Post(uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  // Posting returns before the message is handled, so there is no exception to rethrow here.
  PostMessageA(FHwnd, Msg, WParam, LParam);
}

TRect TWin32Window::BoundsRect() {
  RECT r{};
  GetWindowRect(FHwnd, &r);
  // GetParent also returns the owner of a popup, hence the style test. A child at screen (110,
  // 220), in a parent whose client area starts at (100, 200), gives (10, 20); other windows keep
  // screen coordinates. The rectangle is mapped as two points.
  if (HWND parent = GetParent(FHwnd); parent && (GetWindowLongA(FHwnd, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return FromRECT(r);
}

TRect TWin32Window::ClientRect() {
  RECT r{};
  GetClientRect(FHwnd, &r);
  return FromRECT(r);
}

void TWin32Window::SetBounds(const TRect& Bounds) {
  // The flags keep the window's place in the stacking order and do not activate it. Size and move
  // handlers run inside this call.
  SetWindowPos(FHwnd, nullptr, Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  TWin32Platform::RethrowKeptException();
}

void TWin32Window::SetVisible(bool Visible) {
  ShowWindow(FHwnd, Visible ? SW_SHOW : SW_HIDE);
  TWin32Platform::RethrowKeptException();
}

void TWin32Window::SetCaption(const std::string& Caption) {
  SetWindowTextA(FHwnd, Caption.c_str());
}

TPoint TWin32Window::ClientToScreen(TPoint P) {
  POINT p{P.X, P.Y};
  ::ClientToScreen(FHwnd, &p);
  return {p.x, p.y};
}

TPoint TWin32Window::ScreenToClient(TPoint P) {
  POINT p{P.X, P.Y};
  ::ScreenToClient(FHwnd, &p);
  return {p.x, p.y};
}

void TWin32Window::InvalidateRect(const TRect* Rect, bool Erase) {
  if (Rect) {
    const RECT r = ToRECT(*Rect);
    ::InvalidateRect(FHwnd, &r, Erase);
  } else {
    ::InvalidateRect(FHwnd, nullptr, Erase);
  }
}

void TWin32Window::UpdateWindow() {
  ::UpdateWindow(FHwnd);
  TWin32Platform::RethrowKeptException();
}

TDrawSurface& TWin32Window::BeginPaint(TRect& PaintRect) {
  HDC dc = ::BeginPaint(FHwnd, &FPaint);
  FPainting = true;
  PaintRect = FromRECT(FPaint.rcPaint);
  // The surface borrows the context that BeginPaint returned, so it can be drawn on only until
  // EndPaint.
  FPaintSurface.Attach(dc, PaintRect);
  return FPaintSurface;
}

void TWin32Window::EndPaint() {
  // A call without a matching BeginPaint does nothing, and neither does a second one.
  if (!FPainting) return;
  FPainting = false;
  ::EndPaint(FHwnd, &FPaint);
  // The context is no longer valid, so the surface lets go of it.
  FPaintSurface.Attach(nullptr, {});
}

void TWin32Window::EraseBackground(WPARAM DeviceContext, TColorRef Color) {
  RECT r{};
  GetClientRect(FHwnd, &r);
  HBRUSH brush = CreateSolidBrush(Color);
  ::FillRect(reinterpret_cast<HDC>(DeviceContext), &r, brush);
  DeleteObject(brush);
}

TRect TWin32Window::ScrollWindowEx(int DX, int DY, const TRect* Scroll, const TRect* Clip,
                                   uint32_t Flags) {
  // A null Scroll or Clip is passed on as null, meaning the whole client area. The result bounds
  // the area the scroll uncovered, and is empty if nothing was.
  RECT scroll{}, clip{}, update{};
  if (Scroll) scroll = ToRECT(*Scroll);
  if (Clip) clip = ToRECT(*Clip);
  ::ScrollWindowEx(FHwnd, DX, DY, Scroll ? &scroll : nullptr, Clip ? &clip : nullptr, nullptr,
                   &update, Flags);
  return FromRECT(update);
}

void TWin32Window::SetFocus() {
  ::SetFocus(FHwnd);
  TWin32Platform::RethrowKeptException();
}
bool TWin32Window::HasFocus() {
  // GetFocus is null when no window of this thread has the focus; without the first test, a
  // control with no window would then seem focused.
  return FHwnd && GetFocus() == FHwnd;
}
void TWin32Window::SetCapture() {
  ::SetCapture(FHwnd);
  TWin32Platform::RethrowKeptException();
}

void TWin32Window::ReleaseCapture() {
  // Another window may have taken the capture since, and it must not lose it here.
  if (GetCapture() == FHwnd) ::ReleaseCapture();
  TWin32Platform::RethrowKeptException();
}

bool TWin32Window::HasCapture() {
  return FHwnd && GetCapture() == FHwnd;
}

bool TWin32Window::CreateCaret(int Width, int Height) {
  // A thread's message queue has one caret, so creating one here replaces any other window's. It
  // starts hidden until ShowCaret.
  return ::CreateCaret(FHwnd, nullptr, Width, Height) != 0;
}

bool TWin32Window::DestroyCaret() {
  return ::DestroyCaret() != 0;
}
bool TWin32Window::ShowCaret() {
  return ::ShowCaret(FHwnd) != 0;
}
// Hiding adds up: after two calls the caret needs two ShowCaret calls to appear again.
bool TWin32Window::HideCaret() {
  return ::HideCaret(FHwnd) != 0;
}
bool TWin32Window::SetCaretPos(TPoint P) {
  return ::SetCaretPos(P.X, P.Y) != 0;
}

TPoint TWin32Window::CaretPos() {
  POINT p{};
  ::GetCaretPos(&p);
  return {p.x, p.y};
}

int TWin32Window::SetScrollInfo(int Bar, const TScrollInfo& Info, bool Redraw) {
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = Info.fMask;
  si.nMin = Info.nMin;
  si.nMax = Info.nMax;
  si.nPage = Info.nPage;
  si.nPos = Info.nPos;
  si.nTrackPos = Info.nTrackPos;
  // The system limits the position to what the range and page allow, and returns the result: range
  // 0 to 100, page 10 and position 95 give 91.
  const int pos = ::SetScrollInfo(FHwnd, Bar, &si, Redraw);
  TWin32Platform::RethrowKeptException();
  return pos;
}

bool TWin32Window::GetScrollInfo(int Bar, TScrollInfo& Info) {
  SCROLLINFO si{};
  si.cbSize = sizeof(si);
  si.fMask = Info.fMask;
  if (!::GetScrollInfo(FHwnd, Bar, &si)) return false;
  // Only the fields asked for in fMask are copied; the others keep the caller's values, as the
  // whole of Info does when the call fails.
  if (Info.fMask & SIF_RANGE) {
    Info.nMin = si.nMin;
    Info.nMax = si.nMax;
  }
  if (Info.fMask & SIF_PAGE) Info.nPage = si.nPage;
  if (Info.fMask & SIF_POS) Info.nPos = si.nPos;
  if (Info.fMask & SIF_TRACKPOS) Info.nTrackPos = si.nTrackPos;
  return true;
}

void TWin32Window::ShowScrollBar(int Bar, bool Show) {
  ::ShowScrollBar(FHwnd, Bar, Show);
  TWin32Platform::RethrowKeptException();
}

void TWin32Window::ImmSetCompositionWindow(const TCompositionForm& Form) {
  TImeContext context(FHwnd);
  // Without an input context the request is dropped silently; the setters below do the same.
  if (!context) return;
  COMPOSITIONFORM cf{};
  cf.dwStyle = Form.dwStyle;
  cf.ptCurrentPos = POINT{Form.ptCurrentPos.X, Form.ptCurrentPos.Y};
  cf.rcArea = ToRECT(Form.rcArea);
  ::ImmSetCompositionWindow(context, &cf);
}

void TWin32Window::ImmSetCompositionFontA(const TFontKey& Font) {
  TImeContext context(FHwnd);
  if (!context) return;
  LOGFONTA lf = TWin32Platform::LogFont(Font);
  ::ImmSetCompositionFontA(context, &lf);
}

bool TWin32Window::ImmGetOpenStatus() {
  TImeContext context(FHwnd);
  // A window without an input context counts as closed.
  return context && ::ImmGetOpenStatus(context);
}

void TWin32Window::ImmSetOpenStatus(bool Open) {
  TImeContext context(FHwnd);
  if (context) ::ImmSetOpenStatus(context, Open);
}

std::string TWin32Window::ImmGetCompositionStringA(uint32_t Index) {
  TImeContext context(FHwnd);
  if (!context) return {};
  // With no buffer the call returns the number of bytes needed; zero means there is nothing, and a
  // negative value is an error. Both give an empty string.
  const LONG length = ::ImmGetCompositionStringA(context, Index, nullptr, 0);
  if (length <= 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  const LONG got = ::ImmGetCompositionStringA(context, Index, buffer.data(), length + 1);
  if (got <= 0) return {};
  // The smaller count wins: 6 bytes announced and 4 copied give 4. Building by count also keeps
  // zero bytes inside the data.
  return std::string(buffer.data(), static_cast<std::size_t>(got < length ? got : length));
}

}  // namespace tarn
