// The installed platform: the backend that makes windows and off-screen
// images and answers the system-wide questions (key state, cursor position,
// system metrics and colours, the clipboard). One platform is installed per
// process (the Win32 one by the program, the headless one by native tests);
// controls reach it through Platform().
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/portable/object.h"
#include "platform/window/clipboard.h"
#include "platform/window/control_types.h"
#include "platform/window/draw_surface.h"
#include "platform/window/geometry.h"
#include "platform/window/graphics_types.h"

namespace tarn {

class TCursorTable;
class TMenuHandle;
class TPopupMenu;
class TWinControl;
class TWindowHandle;

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // A window object for Control, not yet created (TWindowHandle::Create makes it).
  virtual std::unique_ptr<TWindowHandle> NewWindowHandle(TWinControl& Control) = 0;
  // An off-screen surface of the given size, all white.
  virtual std::unique_ptr<TDrawSurface> NewBitmapSurface(int Width, int Height,
                                                         bool Monochrome) = 0;
  // The system side of a popup menu (TMenuHandle::Popup shows it).
  virtual std::unique_ptr<TMenuHandle> NewPopupMenuHandle(TPopupMenu& Menu) = 0;

  // GetKeyState: bit 15 set (negative) while the key is down, bit 0 toggled state.
  virtual int16_t GetKeyState(int VirtualKey) = 0;
  // The mouse pointer in screen coordinates.
  virtual TPoint GetCursorPos() = 0;
  virtual int GetSystemMetrics(int Index) = 0;
  virtual TColorRef GetSysColor(int Index) = 0;
  virtual void MessageBeep(uint32_t Type) = 0;
  // Shows a cursor now (SetCursor); 0 shows the arrow.
  virtual void ApplyCursor(TCursor Cursor) = 0;
  // The program's cursor slots, which ApplyCursor shows for positive numbers.
  virtual TCursorTable& CursorTable() = 0;
  virtual TClipboard& Clipboard() = 0;
  // Delivers every queued message (and due paint requests); returns how many.
  // An exception a handler throws leaves it to the caller.
  virtual int ProcessMessages() = 0;

  // --- The application's message loop -------------------------------------
  // Delivers messages until Terminate, then returns its exit code. An
  // exception thrown while a message was handled goes to HandleException
  // and the loop goes on with the next message.
  virtual int Run() = 0;
  // Ends Run once the messages queued before have been delivered (PostQuitMessage).
  virtual void Terminate(int ExitCode = 0) = 0;
  // What the loop does with an exception: EAbort (a cancelled command) is
  // dropped silently; any other goes to OnException when assigned, else its
  // message is shown to the user (ShowException) and the program goes on.
  void HandleException(std::exception_ptr Error);
  std::function<void(const std::exception& Error)> OnException;
  // Tried by the loop on every key press before it reaches a window (the
  // main menu's shortcuts, hidden items too); true eats the key.
  std::function<bool(uint16_t Key, TShiftState Shift)> OnShortCut;

  // --- Hints: "short|long"; the long part reaches the hint handler --------
  const std::string& Hint() const { return FHint; }
  // Stores the hint and fires OnHint (also when it did not change).
  void SetHint(const std::string& Value);
  TNotifyEvent OnHint;

  // --- Questions and beeps: one seam a test answers -----------------------
  // MessageBox's text, caption and MB_* flags; returns the button's ID*.
  // With OnMessageBox assigned, it answers instead of the system.
  int ShowMessageBox(const std::string& Text, const std::string& Caption, uint32_t Flags);
  std::function<int(const std::string& Text, const std::string& Caption, uint32_t Flags)>
      OnMessageBox;

  // The application's title: the caption of the messages it shows.
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value) { FTitle = Value; }

  // The screen cursor that overrides every control's own (Screen.Cursor); 0 = none.
  TCursor ScreenCursor() const { return FScreenCursor; }
  void SetScreenCursor(TCursor Cursor);

  // Whether a key is held down now (the high bit of GetKeyState).
  bool IsKeyDown(int VirtualKey) { return GetKeyState(VirtualKey) < 0; }

  // The installed platform; throws EInvalidOperation when none is installed.
  static TPlatform& Current();
  static TPlatform* Installed() { return FInstalled; }
  // Installs a platform (null uninstalls); returns the previous one.
  static TPlatform* Install(TPlatform* Platform);

 protected:
  // Shows an error message (a message box with Title as caption, OK button).
  virtual void ShowException(const std::string& Message) = 0;
  // The system's message box (IDOK for a backend without one).
  virtual int SystemMessageBox(const std::string& Text, const std::string& Caption, uint32_t Flags);

 private:
  static inline TPlatform* FInstalled = nullptr;
  TCursor FScreenCursor = 0;
  std::string FTitle;
  std::string FHint;
};

// The parts of a hint "short|long" (a hint without "|" is both).
std::string GetShortHint(const std::string& Hint);
std::string GetLongHint(const std::string& Hint);

inline TPlatform& Platform() {
  return TPlatform::Current();
}

// Installs a platform for a scope and restores the previous one after it.
class TPlatformScope {
 public:
  explicit TPlatformScope(TPlatform& Platform) : FPrevious(TPlatform::Install(&Platform)) {}
  ~TPlatformScope() { TPlatform::Install(FPrevious); }
  TPlatformScope(const TPlatformScope&) = delete;
  TPlatformScope& operator=(const TPlatformScope&) = delete;

 private:
  TPlatform* FPrevious;
};

}  // namespace tarn
