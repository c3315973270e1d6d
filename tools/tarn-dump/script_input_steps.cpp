// The input steps of tarn-dump script: keys, typed characters, an input
// method's result, the mouse, the wheel and the scroll bars, each sent to
// the editor's window as the system would deliver it, with the modifiers
// in the platform's key state; the queue is pumped after each step, as the
// message loop would between two events.
//   key NAME [+shift] [+ctrl] [+alt] [+repeat]  WM_KEYDOWN (WM_SYSKEYDOWN
//       with Alt), the character it types (WM_CHAR, WM_SYSCHAR with Alt),
//       WM_KEYUP; +repeat sets bit 30 and keeps the key down, no key-up
//   keyup NAME                                  WM_KEYUP, the key released
//   char "TEXT"                                 a WM_CHAR per byte
//   ime "TEXT"                                  TEXT as the input context's
//       result, WM_IME_COMPOSITION with GCS_RESULTSTR
//   mouse down|move|up|dblclick|right X Y [+shift] [+ctrl]
//       client pixels, negative ones too; dblclick is the second press of a
//       double click (WM_LBUTTONDBLCLK), released by an up like a press;
//       right is a press and a release of the right button
//   wheel N                                     WM_MOUSEWHEEL, delta N
//   scroll vert|horz CODE [POS]                 WM_VSCROLL / WM_HSCROLL;
//       a thumb code sets the bar's tracking position to POS as well
#include <vector>

#include "editor/control/editor.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"
#include "tools/tarn-dump/script_commands.h"
#include "tools/tarn-dump/script_keys.h"

namespace tarn::dump::script {
namespace {

constexpr LPARAM kAltBit = LPARAM(1) << 29;
constexpr LPARAM kRepeatBit = LPARAM(1) << 30;
constexpr LPARAM kReleaseBit = LPARAM(1) << 31;

// Modifier keys pressed for one step and released after it, unless a
// repeating key holds them.
class TModifiers {
 public:
  TModifiers(TScriptContext& Context, const TStep& Step) : FContext(Context) {
    if (Step.HasFlag("+shift")) Press(VK_SHIFT);
    if (Step.HasFlag("+ctrl")) Press(VK_CONTROL);
    if (Step.HasFlag("+alt")) Press(VK_MENU);
  }
  ~TModifiers() {
    for (int key : FPressed)
      if (!FContext.HeldKeys.count(key)) FContext.Headless.SetKeyDown(key, false);
  }
  TModifiers(const TModifiers&) = delete;
  TModifiers& operator=(const TModifiers&) = delete;

 private:
  void Press(int Key) {
    if (FContext.Headless.IsKeyDown(Key)) return;
    FContext.Headless.SetKeyDown(Key, true);
    FPressed.push_back(Key);
  }
  TScriptContext& FContext;
  std::vector<int> FPressed;
};

void KeyStep(TScriptContext& Context, const TStep& Step) {
  const int key = VirtualKeyByName(Step.Text(1));
  TModifiers modifiers(Context, Step);
  THeadlessPlatform& keys = Context.Headless;
  const bool alt = keys.IsKeyDown(VK_MENU);
  const bool repeat = Step.HasFlag("+repeat");
  const LPARAM data = 1 | (alt ? kAltBit : 0) | (repeat ? kRepeatBit : 0);
  keys.SetKeyDown(key, true);
  Context.Send(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(key), data);
  const bool ctrl = keys.IsKeyDown(VK_CONTROL);
  const int typed = TypedChar(key, keys.IsKeyDown(VK_SHIFT), ctrl);
  // Ctrl with Alt stands for AltGr, which types nothing on this layout.
  if (typed >= 0 && !(alt && ctrl))
    Context.Send(alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(typed), data);
  if (repeat) {
    Context.HeldKeys.insert(key);
    return;
  }
  keys.SetKeyDown(key, false);
  Context.Send(alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(key),
               data | kRepeatBit | kReleaseBit);
}

void KeyUpStep(TScriptContext& Context, const TStep& Step) {
  const int key = VirtualKeyByName(Step.Text(1));
  Context.HeldKeys.erase(key);
  Context.Headless.SetKeyDown(key, false);
  const bool alt = Context.Headless.IsKeyDown(VK_MENU);
  Context.Send(alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(key),
               1 | (alt ? kAltBit : 0) | kRepeatBit | kReleaseBit);
}

void CharStep(TScriptContext& Context, const TStep& Step) {
  for (const char c : Step.Text(1)) Context.Send(WM_CHAR, static_cast<unsigned char>(c), 1);
}

void ImeStep(TScriptContext& Context, const TStep& Step) {
  THeadlessWindow& window = Context.Window();
  window.SetCompositionString(GCS_RESULTSTR, Step.Text(1));
  Context.Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  // The echo: one WM_IME_CHAR per character, one WM_CHAR per byte.
  Context.Headless.ProcessMessages();
  window.SetCompositionString(GCS_RESULTSTR, std::string());
}

// The mouse-message key flags from the key state and the left button.
WPARAM MouseFlags(const TScriptContext& Context) {
  WPARAM flags = Context.LeftButtonDown ? MK_LBUTTON : 0;
  if (Context.Headless.IsKeyDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (Context.Headless.IsKeyDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

// A mouse message at client point (X, Y), the pointer moved there first;
// without a capture the system asks for the cursor before it.
void SendMouse(TScriptContext& Context, uint32_t Msg, WPARAM Flags, int X, int Y) {
  Context.Headless.SetCursorPos(Context.Editor.ClientToScreen({X, Y}));
  THeadlessWindow& window = Context.Window();
  if (!window.HasCapture())
    Context.Send(WM_SETCURSOR, window.Id(), MakeLParam(HTCLIENT, static_cast<int>(Msg)));
  Context.Send(Msg, Flags, MakeLParam(X, Y));
}

void MouseStep(TScriptContext& Context, const TStep& Step) {
  TModifiers modifiers(Context, Step);
  const std::string& kind = Step.Text(1);
  const int x = Step.Number(2);
  const int y = Step.Number(3);
  if (kind == "down" || kind == "dblclick") {
    Context.LeftButtonDown = true;
    Context.Headless.SetKeyDown(VK_LBUTTON, true);
    SendMouse(Context, kind == "down" ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK, MouseFlags(Context), x,
              y);
  } else if (kind == "move") {
    SendMouse(Context, WM_MOUSEMOVE, MouseFlags(Context), x, y);
  } else if (kind == "up") {
    Context.LeftButtonDown = false;
    Context.Headless.SetKeyDown(VK_LBUTTON, false);
    SendMouse(Context, WM_LBUTTONUP, MouseFlags(Context), x, y);
  } else {
    Context.Headless.SetKeyDown(VK_RBUTTON, true);
    SendMouse(Context, WM_RBUTTONDOWN, MouseFlags(Context) | MK_RBUTTON, x, y);
    Context.Headless.SetKeyDown(VK_RBUTTON, false);
    SendMouse(Context, WM_RBUTTONUP, MouseFlags(Context), x, y);
  }
}

void WheelStep(TScriptContext& Context, const TStep& Step) {
  const TPoint at = Context.Headless.GetCursorPos();
  Context.Send(WM_MOUSEWHEEL, MakeWParam(static_cast<int>(MouseFlags(Context)), Step.Number(1)),
               MakeLParam(at.X, at.Y));
}

void ScrollStep(TScriptContext& Context, const TStep& Step) {
  const bool vert = Step.Text(1) == "vert";
  const int bar = vert ? SB_VERT : SB_HORZ;
  const int code = Step.Number(2);
  THeadlessWindow& window = Context.Window();
  const int pos = Step.Words.size() > 3 ? Step.Number(3) : window.ScrollBar(bar).nPos;
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) window.SetTrackPos(bar, pos);
  Context.Send(vert ? WM_VSCROLL : WM_HSCROLL, MakeWParam(code, pos), 0);
}

std::string CheckKeyName(const TStep& Step) {
  if (VirtualKeyByName(Step.Text(1)) < 0) return Step.Name() + ": unknown key " + Step.Text(1);
  return {};
}

// Client coordinates and wheel deltas travel as 16-bit signed halves.
std::string CheckShort(const TStep& Step, size_t I) {
  const int n = Step.Number(I);
  if (n < -32768 || n > 32767) return Step.Name() + ": " + Step.Text(I) + " is not 16 bits";
  return {};
}

std::string CheckMouse(const TStep& Step) {
  static const char* const kinds[] = {"down", "move", "up", "dblclick", "right"};
  bool known = false;
  for (const char* k : kinds) known = known || Step.Text(1) == k;
  if (!known) return "mouse: down, move, up, dblclick or right expected";
  if (std::string e = CheckShort(Step, 2); !e.empty()) return e;
  return CheckShort(Step, 3);
}

std::string CheckScroll(const TStep& Step) {
  if (Step.Text(1) != "vert" && Step.Text(1) != "horz") return "scroll: vert or horz expected";
  if (Step.Number(2) < 0 || Step.Number(2) > 0xFFFF)
    return "scroll: " + Step.Text(2) + " is not a request code";
  return {};
}

// Runs the step, then what it left in the queue.
std::function<void(TScriptContext&, const TStep&)> Pumped(void (*Run)(TScriptContext&,
                                                                      const TStep&)) {
  return [Run](TScriptContext& Context, const TStep& Step) {
    Run(Context, Step);
    Context.Headless.ProcessMessages();
  };
}

}  // namespace

THeadlessWindow& TScriptContext::Window() const {
  Editor.HandleNeeded();
  return *HeadlessWindowOf(Editor);
}

LRESULT TScriptContext::Send(uint32_t Msg, WPARAM WParam, LPARAM LParam) const {
  return Window().Send(Msg, WParam, LParam);
}

void TWheelForm::WndProc(TMessage& Message) {
  if (Message.Msg != WM_MOUSEWHEEL || !Editor || !Editor->HandleAllocated()) {
    TForm::WndProc(Message);
    return;
  }
  const bool up = static_cast<int32_t>(static_cast<uint32_t>(Message.WParam)) > 0;
  for (int i = 0; i < 3; ++i)
    HeadlessWindowOf(*Editor)->Send(WM_VSCROLL, up ? SB_LINEUP : SB_LINEDOWN, 0);
  Message.Result = 0;
}

void AddInputCommands(TCommandTable& Table) {
  Table["key"] = {"W", "", {"+shift", "+ctrl", "+alt", "+repeat"}, CheckKeyName, Pumped(KeyStep)};
  Table["keyup"] = {"W", "", {}, CheckKeyName, Pumped(KeyUpStep)};
  Table["char"] = {"S", "", {}, {}, Pumped(CharStep)};
  Table["ime"] = {"S", "", {}, {}, Pumped(ImeStep)};
  Table["mouse"] = {"WNN", "", {"+shift", "+ctrl"}, CheckMouse, Pumped(MouseStep)};
  Table["wheel"] = {
      "N", "", {}, [](const TStep& s) { return CheckShort(s, 1); }, Pumped(WheelStep)};
  Table["scroll"] = {"WN", "N", {}, CheckScroll, Pumped(ScrollStep)};
}

}  // namespace tarn::dump::script
