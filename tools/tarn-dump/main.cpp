// tarn-dump: shows what the text model makes of a file.
#include <map>

#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

struct TEntry {
  // Kept as a pointer, not a copy, so the text a TDumpCommand is given must live as long as the
  // table.
  const char* usage;
  TDumpMain main;
};

// The table is built on the first call, so a static TDumpCommand in any file can register before
// main starts, whatever order the files' statics are initialized in.
std::map<std::string, TEntry>& Commands() {
  static std::map<std::string, TEntry> commands;
  return commands;
}

const char kDigits[] = "0123456789abcdef";

}  // namespace

TDumpCommand::TDumpCommand(const char* name, const char* usage, TDumpMain main) {
  // A name registered twice keeps the later entry.
  Commands()[name] = TEntry{usage, main};
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  // A TToolError becomes false and its reason is dropped, so the caller words its own message;
  // other exceptions pass through. On failure bytes keeps what it held.
  try {
    bytes = tool::ReadFile(path);
  } catch (const tool::TToolError&) {
    return false;
  }
  return true;
}

bool ApplyWrapSwitch(const std::string& Arg, TEditorWrapOption& Option) {
  if (Arg == "--word-break")
    Option.SetWordBreak(true);
  else if (Arg == "--leading")
    Option.SetLeading(true);
  else if (Arg == "--hang")
    Option.SetFollowPunctuation(true);
  else if (Arg == "--follow-ret-mark")
    Option.SetFollowRetMark(true);
  else
    return false;
  return true;
}

int Fail(const std::string& message) {
  return tool::Fail("tarn-dump", message);
}

std::string Hex(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  // The unsigned type keeps both indexes within 0 to 15: 0xA3 gives 'a', then '3'.
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

void PrintHex(std::string_view bytes) {
  char piece[4096];
  while (!bytes.empty()) {
    const size_t n = std::min(bytes.size(), sizeof piece / 2);
    for (size_t i = 0; i < n; ++i) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      piece[2 * i] = kDigits[c >> 4];
      piece[2 * i + 1] = kDigits[c & 15];
    }
    tool::Print(std::string_view(piece, 2 * n));
    bytes.remove_prefix(n);
  }
}

}  // namespace tarn::dump

int main(int argc, char** argv) {
  using namespace tarn::dump;
  return tarn::tool::RunTool("tarn-dump", [&] {
    // Checked before the lookup below, because operator[] would insert an entry with a null main
    // for an unknown name.
    if (argc < 2 || !Commands().count(argv[1])) {
      std::string known;
      for (const auto& [name, entry] : Commands())
        known += std::string(known.empty() ? "" : " | ") + entry.usage;
      return Fail(
          std::string(argc < 2 ? "no subcommand" : "unknown subcommand " + std::string(argv[1])) +
          "; usage: " + known);
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    return Commands()[argv[1]].main(args);
  });
}
