// The headless platform: windows, images, key state, focus, the system caret,
// the clipboard and a message queue, all in memory with the fixed metrics of
// headless_metrics.h. A test installs one (TPlatformScope), drives controls
// with messages and reads back what they asked of the system. The platform
// must outlive every window and image made on it.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_clipboard.h"
#include "platform/headless/headless_cursor_table.h"
#include "platform/headless/headless_menus.h"
#include "platform/window/message.h"
#include "platform/window/platform.h"

namespace tarn {

class THeadlessWindow;

// One call on the system caret, whether or not it applied.
enum TCaretCallKind : uint8_t { ccCreate, ccDestroy, ccShow, ccHide, ccSetPos, ccScrolled };

struct TCaretCall {
  TCaretCallKind Kind = ccCreate;
  const THeadlessWindow* Window = nullptr;  // the calling window
  int Width = 0;                            // ccCreate
  int Height = 0;                           // ccCreate
  TPoint Pos;                               // ccSetPos, ccScrolled (the new position)
  bool Applied = false;                     // false when the system refused the call
};

// The thread's system caret.
struct THeadlessCaret {
  const THeadlessWindow* Owner = nullptr;
  int Width = 0;
  int Height = 0;
  TPoint Pos;
  int HideCount = 1;  // a new caret starts hidden once

  bool Visible() const { return HideCount == 0; }
};

class THeadlessPlatform : public TPlatform {
 public:
  THeadlessPlatform();
  ~THeadlessPlatform() override;

  // TPlatform
  std::unique_ptr<TWindowHandle> NewWindowHandle(TWinControl& Control) override;
  std::unique_ptr<TDrawSurface> NewBitmapSurface(int Width, int Height, bool Monochrome) override;
  std::unique_ptr<TMenuHandle> NewPopupMenuHandle(TPopupMenu& Menu) override;
  int16_t GetKeyState(int VirtualKey) override;
  TPoint GetCursorPos() override { return FCursorPos; }
  int GetSystemMetrics(int Index) override;
  TColorRef GetSysColor(int Index) override;
  void MessageBeep(uint32_t Type) override { FBeeps.push_back(Type); }
  void ApplyCursor(TCursor Cursor) override;
  TCursorTable& CursorTable() override { return FCursors; }
  TClipboard& Clipboard() override { return FClipboard; }

  // --- What a test sets ---------------------------------------------------
  void SetKeyDown(int VirtualKey, bool Down);
  void SetKeyToggled(int VirtualKey, bool Toggled);
  void SetCursorPos(TPoint P) { FCursorPos = P; }
  void SetSystemMetric(int Index, int Value);
  void SetSysColor(int Index, TColorRef Color);
  // tmExternalLeading of every font (0 by default).
  int ExternalLeading() const { return FExternalLeading; }
  void SetExternalLeading(int Value) { FExternalLeading = Value; }

  // --- What a test reads --------------------------------------------------
  const std::vector<uint32_t>& Beeps() const { return FBeeps; }
  // The cursor shown last (ApplyCursor) and how often one was applied.
  TCursor AppliedCursor() const { return FAppliedCursor; }
  int CursorApplyCount() const { return FCursorApplyCount; }
  THeadlessClipboard& HeadlessClipboard() { return FClipboard; }
  // The program's cursor slots and the resources loaded into them.
  THeadlessCursorTable& HeadlessCursors() { return FCursors; }
  // Popup menus: the openings recorded and the choices queued for them.
  THeadlessMenus& Menus() { return FMenus; }

  // Focus: SetFocus sends WM_KILLFOCUS to the window losing it (focus has
  // already moved) and then WM_SETFOCUS to the one gaining it; wParam names
  // the other window (its Id, 0 for none). Nothing is sent when unchanged.
  THeadlessWindow* FocusWindow() const { return FFocus; }
  void SetFocusWindow(THeadlessWindow* Window);

  // Mouse capture; WM_CAPTURECHANGED goes to the window losing it.
  THeadlessWindow* CaptureWindow() const { return FCapture; }
  void SetCaptureWindow(THeadlessWindow* Window);

  // The system caret, null when none exists, and every call made on it.
  const THeadlessCaret* Caret() const { return FCaret.get(); }
  const std::vector<TCaretCall>& CaretCalls() const { return FCaretCalls; }
  void ClearCaretCalls() { FCaretCalls.clear(); }
  // Caret primitives as the system applies them (used by THeadlessWindow).
  bool CaretCreate(const THeadlessWindow& Window, int Width, int Height);
  bool CaretDestroy(const THeadlessWindow& Window);
  bool CaretShow(const THeadlessWindow& Window);
  bool CaretHide(const THeadlessWindow& Window);
  bool CaretSetPos(const THeadlessWindow& Window, TPoint P);
  // Moves the caret with scrolled window contents when it lies in Area.
  void CaretScrolled(const THeadlessWindow& Window, const TRect& Area, int DX, int DY);
  // A window going away takes its caret, focus and capture with it.
  void WindowDestroyed(THeadlessWindow& Window);

  // The message queue: posted messages, then paint requests of invalid
  // windows, until nothing is left. Returns the number of messages delivered.
  void Post(THeadlessWindow& Window, uint32_t Msg, WPARAM WParam, LPARAM LParam);
  int ProcessMessages() override;
  std::size_t PendingMessages() const { return FQueue.size(); }

  // The loop: ProcessMessages until Terminate was called, or until nothing
  // is left to deliver (nothing can arrive from outside), with an exception
  // of a handler passed to HandleException in between (after one, the loop
  // goes on only while posted messages wait: a paint that throws stays due). Returns the exit code
  // of Terminate, 0 when it was not called. Terminate is cleared for the next Run.
  int Run() override;
  void Terminate(int ExitCode) override;
  bool Terminated() const { return FTerminated; }
  // The messages ShowException was asked to show, in order.
  const std::vector<std::string>& ShownErrors() const { return FShownErrors; }

  // The class style of a window class: the style of its first registration.
  uint32_t RegisterClassStyle(const std::string& Name, uint32_t Style);

  // Windows that exist now, in creation order.
  const std::vector<THeadlessWindow*>& Windows() const { return FWindows; }
  void Register(THeadlessWindow& Window);
  uintptr_t NextWindowId() { return FNextId++; }

 protected:
  void ShowException(const std::string& Message) override { FShownErrors.push_back(Message); }

 private:
  struct TPosted {
    THeadlessWindow* Window;
    uint32_t Msg;
    WPARAM WParam;
    LPARAM LParam;
  };

  std::array<int16_t, 256> FKeys{};
  TPoint FCursorPos;
  std::array<int, 100> FMetrics;
  std::array<TColorRef, 31> FColors;
  int FExternalLeading = 0;
  std::vector<uint32_t> FBeeps;
  TCursor FAppliedCursor = 0;
  int FCursorApplyCount = 0;
  THeadlessClipboard FClipboard;
  THeadlessCursorTable FCursors;
  THeadlessMenus FMenus;
  THeadlessWindow* FFocus = nullptr;
  THeadlessWindow* FCapture = nullptr;
  std::unique_ptr<THeadlessCaret> FCaret;
  std::vector<TCaretCall> FCaretCalls;
  std::deque<TPosted> FQueue;
  bool FTerminated = false;
  int FExitCode = 0;
  std::vector<std::string> FShownErrors;
  std::vector<THeadlessWindow*> FWindows;
  std::map<std::string, uint32_t> FClassStyles;
  uintptr_t FNextId = 0x10010;
};

}  // namespace tarn
