/*
 * Connects the window layer to Win32: makes windows and surfaces, forwards system queries, caches
 * fonts, resolves cursors and runs the message loop. Both loops offer a key press to OnShortCut
 * first, dispatch it if it was not taken, then call RethrowKeptException, because a control's
 * exception is parked in FKept while system frames are on the stack. Run passes such errors to
 * HandleException and goes on, while ProcessMessages lets them reach its caller.
 */
#include "platform/win32/win32_platform.h"

#include <cstring>

#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_surface.h"
#include "platform/win32/win32_window.h"
#include "platform/window/cursors.h"

namespace tarn {

TWin32Platform::TWin32Platform()
    : FInstance(GetModuleHandleA(nullptr)),
      FCursors(FInstance),
      FClipboard(std::make_unique<TWin32Clipboard>()) {}

TWin32Platform::~TWin32Platform() {
  for (auto& [key, font] : FFonts) DeleteObject(font);
}

std::unique_ptr<TWindowHandle> TWin32Platform::NewWindowHandle(TWinControl& Control) {
  return std::make_unique<TWin32Window>(*this, Control);
}

std::unique_ptr<TDrawSurface> TWin32Platform::NewBitmapSurface(int Width, int Height,
                                                               bool Monochrome) {
  return std::make_unique<TWin32BitmapSurface>(*this, Width, Height, Monochrome);
}

int16_t TWin32Platform::GetKeyState(int VirtualKey) {
  // The :: picks the system function; without it the method would call itself.
  return ::GetKeyState(VirtualKey);
}

TPoint TWin32Platform::GetCursorPos() {
  POINT p{};
  ::GetCursorPos(&p);
  return {p.x, p.y};
}

int TWin32Platform::GetSystemMetrics(int Index) {
  return ::GetSystemMetrics(Index);
}

TColorRef TWin32Platform::GetSysColor(int Index) {
  return ::GetSysColor(Index);
}

void TWin32Platform::MessageBeep(uint32_t Type) {
  ::MessageBeep(Type);
}

HCURSOR TWin32Platform::CursorHandle(TCursor Cursor) {
  if (Cursor == -1) return nullptr;
  if (Cursor > 0) {
    // A slot that shows the default gives null and falls through to the lookups below.
    if (HCURSOR slot = FCursors.Handle(Cursor)) return slot;
  }
  // Dragging has no system cursor: the program carries one, else the arrow.
  if (Cursor == kDragCursor || Cursor == kMultiDragCursor)
    if (HCURSOR drag = LoadCursorA(GetModuleHandleA(nullptr), "DragCursor")) return drag;
  int id = CursorResourceId(Cursor);
  if (id == 0) id = 32512;  // IDC_ARROW stands in for cursors the program has not supplied
  return LoadCursorA(nullptr, MAKEINTRESOURCEA(id));
}

void TWin32Platform::SetCursorSlot(TCursor Slot, HCURSOR Cursor) {
  FCursors.SetHandle(Slot, Cursor);
}

void TWin32Platform::ApplyCursor(TCursor Cursor) {
  ::SetCursor(CursorHandle(Cursor));
}

TClipboard& TWin32Platform::Clipboard() {
  return *FClipboard;
}

LOGFONTA TWin32Platform::LogFont(const TFontKey& Key) {
  LOGFONTA lf{};
  lf.lfHeight = Key.Height;
  lf.lfWeight = (Key.StyleBits & kFontBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (Key.StyleBits & kFontItalic) ? 1 : 0;
  lf.lfUnderline = (Key.StyleBits & kFontUnderline) ? 1 : 0;
  lf.lfStrikeOut = (Key.StyleBits & kFontStrikeOut) ? 1 : 0;
  lf.lfCharSet = Key.Charset;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  const BYTE pitch = Key.Pitch == fpFixed      ? FIXED_PITCH
                     : Key.Pitch == fpVariable ? VARIABLE_PITCH
                                               : DEFAULT_PITCH;
  lf.lfPitchAndFamily = pitch | FF_DONTCARE;
  // At most 31 characters are copied into the zeroed 32-byte field, so a longer name is cut and
  // still ends in a NUL.
  std::strncpy(lf.lfFaceName, Key.Name.c_str(), LF_FACESIZE - 1);
  return lf;
}

// The cache owns the handle and the destructor deletes it, so callers must not.
HFONT TWin32Platform::Font(const TFontKey& Key) {
  auto it = FFonts.find(Key);
  if (it != FFonts.end()) return it->second;
  const LOGFONTA lf = LogFont(Key);
  HFONT font = CreateFontIndirectA(&lf);
  FFonts.emplace(Key, font);
  return font;
}

void TWin32Platform::KeepException(std::exception_ptr Error) {
  // The first error wins; one that arrives before it is rethrown is dropped.
  if (!FKept) FKept = Error;
}

void TWin32Platform::RethrowKeptException() {
  if (!FKept) return;
  std::exception_ptr error = FKept;
  // Cleared before the throw, so that the same error is not raised again after the next message.
  FKept = nullptr;
  std::rethrow_exception(error);
}

int TWin32Platform::ProcessMessages() {
  int count = 0;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // PM_REMOVE took the quit message off the queue; posting it again lets an enclosing Run end
      // with the same code.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    ++count;
    if (TakenAsShortCut(msg)) {
      // The hook may have run code that kept an exception, so this path checks as well.
      RethrowKeptException();
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    RethrowKeptException();
  }
  return count;
}

int TWin32Platform::Run() {
  MSG msg{};
  for (;;) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(msg.wParam);
    if (got == -1) return 1;  // no queue left to read
    try {
      // A key taken as a shortcut is not translated, so it produces no WM_CHAR.
      if (!TakenAsShortCut(msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      RethrowKeptException();
    } catch (...) {
      HandleException(std::current_exception());
    }
  }
}

bool TWin32Platform::TakenAsShortCut(const MSG& Message) {
  if (!OnShortCut || (Message.message != WM_KEYDOWN && Message.message != WM_SYSKEYDOWN))
    return false;
  // The key state is that of this message: the queue has just handed it out.
  TShiftState shift = 0;
  // A negative value has the high bit set, which means the key is down.
  if (::GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (::GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  // Bit 29 of a key message's LParam is set while Alt is held.
  if (Message.lParam & (1 << 29)) shift |= ssAlt;
  return OnShortCut(static_cast<uint16_t>(Message.wParam), shift);
}

int TWin32Platform::SystemMessageBox(const std::string& Text, const std::string& Caption,
                                     uint32_t Flags) {
  return MessageBoxA(GetActiveWindow(), Text.c_str(), Caption.c_str(), Flags);
}

void TWin32Platform::Terminate(int ExitCode) {
  // Only posts WM_QUIT: the caller goes on, and Run returns ExitCode when it reads the message.
  PostQuitMessage(ExitCode);
}

void TWin32Platform::ShowException(const std::string& Message) {
  MessageBoxA(GetActiveWindow(), Message.c_str(), Title().c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace tarn
