// The msg step of tarn-dump script: a window message sent to the editor's
// window as SendMessage sends it, with arguments a caller would pass.
//   msg NAME WPARAM LPARAM
// NAME is a WM_ or EM_ message; each argument is a number (decimal, -1
// arriving as all ones, or 0x and hex), X,Y (two 16-bit halves), "text" (the
// address of the text with a terminating zero), buf:N (the address of N
// bytes, 0xcc each but the first 16-bit word, which holds N as EM_GETLINE
// expects), ptr (the address of 32 bits, 0xcc each) or nil (0). It prints
//   result N LO HI
// (the result and its two 16-bit halves), then `ptr HEX` and `buf HEX` for
// each such argument in order, with " overrun" when bytes past its end
// were written.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/portable/messages.h"
#include "tools/tarn-dump/command.h"
#include "tools/tarn-dump/script_commands.h"

namespace tarn::dump::script {
namespace {

constexpr size_t kGuard = 16;          // bytes watched past the end of a buffer
constexpr unsigned char kFill = 0xcc;  // what a buffer holds before the message
constexpr int kMaxBuffer = 1 << 20;

int MessageByName(const std::string& Name) {
  static const std::map<std::string, int> messages = [] {
    std::map<std::string, int> m;
#define TARN_SCRIPT_MESSAGE(name, value)                                       \
  if (std::string n = #name; n.rfind("WM_", 0) == 0 || n.rfind("EM_", 0) == 0) \
    m.emplace(n, static_cast<int>(value));
    TARN_WINUSER_MESSAGES(TARN_SCRIPT_MESSAGE)
#undef TARN_SCRIPT_MESSAGE
    return m;
  }();
  auto it = messages.find(Name);
  return it == messages.end() ? -1 : it->second;
}

// A message argument as written; its value, and the memory it points to.
struct TArgument {
  enum TKind { akNumber, akPoint, akText, akBuffer, akPointer, akNil } Kind = akNumber;
  int Number = 0;  // the number; the buffer's size
  int X = 0, Y = 0;
  std::string Text;
};

bool ParseArgument(const TWord& Word, TArgument& Arg, std::string& Error) {
  const std::string& t = Word.Text;
  if (Word.Quoted) {
    Arg.Kind = TArgument::akText;
    Arg.Text = t;
    return true;
  }
  if (t == "nil") {
    Arg.Kind = TArgument::akNil;
    return true;
  }
  if (t == "ptr") {
    Arg.Kind = TArgument::akPointer;
    return true;
  }
  if (t.rfind("buf:", 0) == 0) {
    Arg.Kind = TArgument::akBuffer;
    if (!ParseInt(t.substr(4), Arg.Number) || Arg.Number < 0 || Arg.Number > kMaxBuffer) {
      Error = "msg: bad buffer size " + t;
      return false;
    }
    return true;
  }
  if (const size_t comma = t.find(','); comma != std::string::npos) {
    Arg.Kind = TArgument::akPoint;
    if (!ParseInt(t.substr(0, comma), Arg.X) || !ParseInt(t.substr(comma + 1), Arg.Y)) {
      Error = "msg: bad point " + t;
      return false;
    }
    return true;
  }
  if (!ParseInt(t, Arg.Number)) {
    Error = "msg: bad argument " + t + " (a number, X,Y, \"text\", buf:N, ptr or nil)";
    return false;
  }
  return true;
}

std::string CheckMessage(const TStep& Step) {
  if (MessageByName(Step.Text(1)) < 0) return "msg: unknown message " + Step.Text(1);
  for (size_t i = 2; i <= 3; ++i) {
    TArgument arg;
    std::string error;
    if (!ParseArgument(Step.Words[i], arg, error)) return error;
  }
  return {};
}

// The memory behind an argument while the message runs, with a guard past its end.
struct TMemory {
  TArgument Arg;
  std::unique_ptr<unsigned char[]> Bytes;
  size_t Size = 0;

  WPARAM Value() {
    switch (Arg.Kind) {
      case TArgument::akNumber:
        // Sign-extended, as a caller's int converts to WPARAM.
        return static_cast<WPARAM>(static_cast<std::intptr_t>(Arg.Number));
      case TArgument::akPoint:
        return MakeWParam(Arg.X, Arg.Y);
      case TArgument::akNil:
        return 0;
      case TArgument::akText:
        Size = Arg.Text.size() + 1;
        break;
      case TArgument::akBuffer:
        Size = static_cast<size_t>(Arg.Number);
        break;
      case TArgument::akPointer:
        Size = 4;
        break;
    }
    Bytes = std::make_unique<unsigned char[]>(Size + kGuard);
    std::fill(Bytes.get(), Bytes.get() + Size + kGuard, kFill);
    if (Arg.Kind == TArgument::akText) {
      std::copy(Arg.Text.begin(), Arg.Text.end(), Bytes.get());
      Bytes[Size - 1] = 0;
    }
    if (Arg.Kind == TArgument::akBuffer && Size >= 2) {
      Bytes[0] = static_cast<unsigned char>(Size & 0xFF);
      Bytes[1] = static_cast<unsigned char>((Size >> 8) & 0xFF);
    }
    return reinterpret_cast<WPARAM>(Bytes.get());
  }

  void Print() const {
    if (Arg.Kind != TArgument::akBuffer && Arg.Kind != TArgument::akPointer) return;
    tool::Print(Arg.Kind == TArgument::akBuffer ? "buf " : "ptr ");
    PrintHex(std::string_view(reinterpret_cast<const char*>(Bytes.get()), Size));
    for (size_t i = Size; i < Size + kGuard; ++i)
      if (Bytes[i] != kFill) {
        tool::Print(" overrun");
        break;
      }
    tool::Print('\n');
  }
};

void MessageStep(TScriptContext& Context, const TStep& Step) {
  TMemory w, l;
  std::string error;
  ParseArgument(Step.Words[2], w.Arg, error);
  ParseArgument(Step.Words[3], l.Arg, error);
  const WPARAM wParam = w.Value();
  const auto lParam = static_cast<LPARAM>(l.Value());
  const LRESULT result =
      Context.Send(static_cast<uint32_t>(MessageByName(Step.Text(1))), wParam, lParam);
  Context.Headless.ProcessMessages();
  tool::Print("result ");
  tool::PrintNumber(result);
  tool::Print(' ');
  tool::PrintNumber(LoWord(static_cast<std::uintptr_t>(result)));
  tool::Print(' ');
  tool::PrintNumber(HiWord(static_cast<std::uintptr_t>(result)));
  tool::Print('\n');
  w.Print();
  l.Print();
}

}  // namespace

void AddMessageCommands(TCommandTable& Table) {
  Table["msg"] = {"WAA", "", {}, CheckMessage, MessageStep};
}

}  // namespace tarn::dump::script
