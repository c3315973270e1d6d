// tarn-dump: shows what the text model makes of a file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

struct TEntry {
  const char* usage;
  TDumpMain main;
};

std::map<std::string, TEntry>& Commands() {
  static std::map<std::string, TEntry> commands;
  return commands;
}

}  // namespace

TDumpCommand::TDumpCommand(const char* name, const char* usage, TDumpMain main) {
  Commands()[name] = TEntry{usage, main};
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  // A directory opens as an empty stream on some systems: refuse it.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  bytes = buffer.str();
  return true;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "tarn-dump: %s\n", message.c_str());
  return 2;
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace tarn::dump

int main(int argc, char** argv) {
  using namespace tarn::dump;
  if (argc < 2 || !Commands().count(argv[1])) {
    std::string known;
    for (const auto& [name, entry] : Commands()) known += std::string(known.empty() ? "" : " | ") + entry.usage;
    return Fail(std::string(argc < 2 ? "no subcommand" : "unknown subcommand " + std::string(argv[1])) +
                "; usage: " + known);
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  return Commands()[argv[1]].main(args);
}
