// The Windows platform: real windows (one window class per control class,
// whose procedure hands every message to the control), GDI drawing with the
// ANSI API in the system code page, the system caret, scroll bars, the input
// method manager, key state, metrics, colours, cursors and the clipboard.
#pragma once

#include <windows.h>

#include <exception>
#include <map>
#include <memory>

#include "platform/win32/win32_cursor_table.h"
#include "platform/window/platform.h"

namespace tarn {

class TWin32Clipboard;

class TWin32Platform : public TPlatform {
 public:
  TWin32Platform();
  ~TWin32Platform() override;

  // TPlatform
  std::unique_ptr<TWindowHandle> NewWindowHandle(TWinControl& Control) override;
  std::unique_ptr<TDrawSurface> NewBitmapSurface(int Width, int Height, bool Monochrome) override;
  // Made in win32_popup_menu.cpp.
  std::unique_ptr<TMenuHandle> NewPopupMenuHandle(TPopupMenu& Menu) override;
  int16_t GetKeyState(int VirtualKey) override;
  TPoint GetCursorPos() override;
  int GetSystemMetrics(int Index) override;
  TColorRef GetSysColor(int Index) override;
  void MessageBeep(uint32_t Type) override;
  void ApplyCursor(TCursor Cursor) override;
  TCursorTable& CursorTable() override { return FCursors; }
  TClipboard& Clipboard() override;

  // The cursor a cursor number shows: built-in ones from the system, program
  // slots from the cursor table, the arrow otherwise; null for -1 (no cursor).
  HCURSOR CursorHandle(TCursor Cursor);
  void SetCursorSlot(TCursor Slot, HCURSOR Cursor);

  // A font realised once per logical font and kept until the platform goes.
  HFONT Font(const TFontKey& Key);
  static LOGFONTA LogFont(const TFontKey& Key);

  HINSTANCE Instance() const { return FInstance; }

  // An exception thrown by a control while the system delivered a message is
  // kept here (it cannot unwind through the system's frames) and thrown again
  // once the message has been dispatched.
  static void KeepException(std::exception_ptr Error);
  static void RethrowKeptException();

  // Dispatches every queued message, then returns how many there were; a
  // kept exception is thrown again after its message.
  int ProcessMessages() override;
  // GetMessage until WM_QUIT; returns its exit code. A kept exception goes
  // to HandleException after its message, and the loop goes on.
  int Run() override;
  void Terminate(int ExitCode) override;

 protected:
  // A stop-icon message box owned by the active window.
  void ShowException(const std::string& Message) override;
  // MessageBoxA owned by the active window.
  int SystemMessageBox(const std::string& Text, const std::string& Caption,
                       uint32_t Flags) override;

 private:
  // A key press the shortcut hook took (then it is not dispatched).
  bool TakenAsShortCut(const MSG& Message);

  HINSTANCE FInstance;
  std::map<TFontKey, HFONT> FFonts;
  TWin32CursorTable FCursors;
  std::unique_ptr<TWin32Clipboard> FClipboard;
  static inline std::exception_ptr FKept;
};

}  // namespace tarn
