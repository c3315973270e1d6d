/*
 * Holds the state of a simulated window system and passes messages to its windows. Run repeats
 * ProcessMessages, which drains the posted messages before each paint, while focus and capture
 * changes skip the queue and reach the windows through Send at once. Windows are held by plain
 * pointers in the window list, the queue, focus, capture and caret, so WindowDestroyed has to run
 * before a window's memory goes away.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "platform/headless/headless_metrics.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"
#include "platform/window/win_control.h"

namespace tarn {

THeadlessPlatform::THeadlessPlatform()
    : FMetrics(headless::DefaultSystemMetrics()), FColors(headless::DefaultSystemColors()) {}

THeadlessPlatform::~THeadlessPlatform() = default;

std::unique_ptr<TWindowHandle> THeadlessPlatform::NewWindowHandle(TWinControl& Control) {
  return std::make_unique<THeadlessWindow>(*this, Control);
}

std::unique_ptr<TDrawSurface> THeadlessPlatform::NewBitmapSurface(int Width, int Height,
                                                                  bool Monochrome) {
  return std::make_unique<THeadlessSurface>(*this, Width, Height, Monochrome);
}

int16_t THeadlessPlatform::GetKeyState(int VirtualKey) {
  if (VirtualKey < 0 || VirtualKey > 255) return 0;
  return FKeys[VirtualKey];
}

void THeadlessPlatform::SetKeyDown(int VirtualKey, bool Down) {
  if (VirtualKey < 0 || VirtualKey > 255) return;
  // Bit 15 means down and bit 0 means toggled. Releasing a key keeps only the toggle, so 0x8001
  // becomes 0x0001; pressing it leaves the toggle alone, unlike a real keyboard.
  int16_t& k = FKeys[VirtualKey];
  k = static_cast<int16_t>(Down ? (k | static_cast<int16_t>(0x8000)) : (k & 0x0001));
}

void THeadlessPlatform::SetKeyToggled(int VirtualKey, bool Toggled) {
  if (VirtualKey < 0 || VirtualKey > 255) return;
  int16_t& k = FKeys[VirtualKey];
  // Clears or sets bit 0 only, so a held key stays held: 0x8001 becomes 0x8000.
  k = static_cast<int16_t>(Toggled ? (k | 1) : (k & ~1));
}

int THeadlessPlatform::GetSystemMetrics(int Index) {
  return Index >= 0 && Index < static_cast<int>(FMetrics.size()) ? FMetrics[Index] : 0;
}

void THeadlessPlatform::SetSystemMetric(int Index, int Value) {
  if (Index >= 0 && Index < static_cast<int>(FMetrics.size())) FMetrics[Index] = Value;
}

TColorRef THeadlessPlatform::GetSysColor(int Index) {
  return Index >= 0 && Index < static_cast<int>(FColors.size()) ? FColors[Index] : 0;
}

void THeadlessPlatform::SetSysColor(int Index, TColorRef Color) {
  if (Index >= 0 && Index < static_cast<int>(FColors.size())) FColors[Index] = Color;
}

void THeadlessPlatform::ApplyCursor(TCursor Cursor) {
  FAppliedCursor = Cursor;
  ++FCursorApplyCount;
}

// --- Focus and capture ------------------------------------------------------

void THeadlessPlatform::SetFocusWindow(THeadlessWindow* Window) {
  if (Window == FFocus) return;
  THeadlessWindow* previous = FFocus;
  // The focus moves before either message goes out, so a handler sees the new state, and a nested
  // call compares against the new window.
  FFocus = Window;
  if (previous) previous->Send(WM_KILLFOCUS, Window ? Window->Id() : 0, 0);
  // A handler of WM_KILLFOCUS may have moved the focus elsewhere.
  if (Window && FFocus == Window && Window->Exists())
    Window->Send(WM_SETFOCUS, previous ? previous->Id() : 0, 0);
}

void THeadlessPlatform::SetCaptureWindow(THeadlessWindow* Window) {
  if (Window == FCapture) return;
  THeadlessWindow* previous = FCapture;
  FCapture = Window;
  if (previous)
    previous->Send(WM_CAPTURECHANGED, 0, static_cast<LPARAM>(Window ? Window->Id() : 0));
}

// --- System caret ---------------------------------------------------------

bool THeadlessPlatform::CaretCreate(const THeadlessWindow& Window, int Width, int Height) {
  // Creating a caret replaces whatever caret the thread had.
  FCaret = std::make_unique<THeadlessCaret>();
  // The new caret has a hide count of 1, so it takes one CaretShow to make it visible. No
  // ccDestroy is recorded for a caret replaced here.
  FCaret->Owner = &Window;
  FCaret->Width = Width;
  FCaret->Height = Height;
  FCaretCalls.push_back({ccCreate, &Window, Width, Height, {}, true});
  return true;
}

bool THeadlessPlatform::CaretDestroy(const THeadlessWindow& Window) {
  // The owner is not compared, so a call from another window also removes the caret; CaretShow and
  // CaretHide do require the owner.
  const bool applied = FCaret != nullptr;
  FCaret.reset();
  FCaretCalls.push_back({ccDestroy, &Window, 0, 0, {}, applied});
  return applied;
}

bool THeadlessPlatform::CaretShow(const THeadlessWindow& Window) {
  const bool applied = FCaret && FCaret->Owner == &Window;
  // Hides add up but shows do not: after two hides of a visible caret two shows are needed, while
  // extra shows leave the count at 0.
  if (applied && FCaret->HideCount > 0) --FCaret->HideCount;
  FCaretCalls.push_back({ccShow, &Window, 0, 0, {}, applied});
  return applied;
}

bool THeadlessPlatform::CaretHide(const THeadlessWindow& Window) {
  const bool applied = FCaret && FCaret->Owner == &Window;
  if (applied) ++FCaret->HideCount;
  FCaretCalls.push_back({ccHide, &Window, 0, 0, {}, applied});
  return applied;
}

bool THeadlessPlatform::CaretSetPos(const THeadlessWindow& Window, TPoint P) {
  const bool applied = FCaret != nullptr;
  if (applied) FCaret->Pos = P;
  FCaretCalls.push_back({ccSetPos, &Window, 0, 0, P, applied});
  return applied;
}

void THeadlessPlatform::CaretScrolled(const THeadlessWindow& Window, const TRect& Area, int DX,
                                      int DY) {
  // Only the caret's position decides, not its width and height. A caret at (40, 32) inside Area,
  // scrolled by DY = -16, ends at (40, 16).
  if (!FCaret || FCaret->Owner != &Window || !Area.Contains(FCaret->Pos)) return;
  FCaret->Pos = {FCaret->Pos.X + DX, FCaret->Pos.Y + DY};
  FCaretCalls.push_back({ccScrolled, &Window, 0, 0, FCaret->Pos, true});
}

void THeadlessPlatform::WindowDestroyed(THeadlessWindow& Window) {
  if (FCaret && FCaret->Owner == &Window) {
    FCaret.reset();
    FCaretCalls.push_back({ccDestroy, &Window, 0, 0, {}, true});
  }
  if (FFocus == &Window) FFocus = nullptr;
  if (FCapture == &Window) FCapture = nullptr;
  FWindows.erase(std::remove(FWindows.begin(), FWindows.end(), &Window), FWindows.end());
  // Messages for the window stay queued with a null target. PendingMessages still counts them
  // until ProcessMessages drops them undelivered.
  for (auto& posted : FQueue)
    if (posted.Window == &Window) posted.Window = nullptr;
}

// --- Message queue --------------------------------------------------------

void THeadlessPlatform::Register(THeadlessWindow& Window) {
  FWindows.push_back(&Window);
}

uint32_t THeadlessPlatform::RegisterClassStyle(const std::string& Name, uint32_t Style) {
  // try_emplace leaves an existing entry untouched, so a later registration gets the first style
  // back, whatever it passes.
  return FClassStyles.try_emplace(Name, Style).first->second;
}

void THeadlessPlatform::Post(THeadlessWindow& Window, uint32_t Msg, WPARAM WParam, LPARAM LParam) {
  FQueue.push_back({&Window, Msg, WParam, LParam});
}

int THeadlessPlatform::ProcessMessages() {
  int delivered = 0;
  for (;;) {
    if (!FQueue.empty()) {
      // The message is copied and removed before Send, because the handler may post more messages,
      // destroy the window or throw.
      const TPosted posted = FQueue.front();
      FQueue.pop_front();
      if (posted.Window) {
        posted.Window->Send(posted.Msg, posted.WParam, posted.LParam);
        ++delivered;
      }
      continue;
    }
    // With the queue empty, invalid windows get their paint requests.
    THeadlessWindow* invalid = nullptr;
    // The search starts afresh for each paint, since handlers can create or destroy windows. The
    // earliest created window that is visible and due goes first.
    for (THeadlessWindow* w : FWindows)
      if (w->NeedsPaint() && w->IsWindowVisible()) {
        invalid = w;
        break;
      }
    if (!invalid) return delivered;
    // The count tells a paint that ran from one that did nothing; without this test the loop could
    // pick the same window endlessly.
    const int paintsBefore = invalid->PaintCount();
    invalid->UpdateWindow();
    ++delivered;
    // A window that does not validate its update region would repaint forever.
    if (invalid->PaintCount() == paintsBefore && invalid->NeedsPaint()) return delivered;
  }
}

int THeadlessPlatform::Run() {
  for (;;) {
    int delivered = 0;
    try {
      delivered = ProcessMessages();
    } catch (...) {
      // The message that threw is gone from the queue; the rest follows. A
      // paint that threw stays due, so only queued messages go on the loop.
      HandleException(std::current_exception());
      // Read after HandleException, so messages posted there count too. With three messages left
      // the loop goes on; with none it ends.
      delivered = static_cast<int>(FQueue.size());
    }
    // Termination is looked at only between passes, so messages already queued are still delivered
    // after Terminate.
    if (FTerminated || delivered == 0) break;
  }
  // The exit code is saved before both fields are reset for the next Run.
  const int code = FTerminated ? FExitCode : 0;
  FTerminated = false;
  FExitCode = 0;
  return code;
}

void THeadlessPlatform::Terminate(int ExitCode) {
  if (FTerminated) return;  // the first quit message ends the loop
  FTerminated = true;
  FExitCode = ExitCode;
}

}  // namespace tarn
