// tarn-dump search: runs the search engine over a file's bytes and prints what
// it finds, for checking a search by hand.
#include <charconv>
#include <string>
#include <vector>

#include "search/vsearch.h"
#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

const char kUsage[] =
    "search [--down] [--case] [--word] [--fold] [--start S] [--length L] PATTERN FILE";

bool ParseNumber(const std::string& s, ptrdiff_t& value) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value);
  return !s.empty() && ec == std::errc() && ptr == end;
}

// Prints "found START LENGTH" (exit 0) or "not found" (exit 1).
int Main(const std::vector<std::string>& args) {
  TSearchOptions options = 0;
  TSearchPosition position;
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a.size() < 2 || a.compare(0, 2, "--") != 0) {
      operands.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;  // a pattern may itself start with "--"
    } else if (a == "--down") {
      options |= soDown;
    } else if (a == "--case") {
      options |= soMatchCase;
    } else if (a == "--word") {
      options |= soWholeWord;
    } else if (a == "--fold") {
      options |= soFoldWidth;
    } else if (a == "--start" || a == "--length") {
      ptrdiff_t& target = a == "--start" ? position.Start : position.Length;
      if (i + 1 >= args.size()) return Fail(a + " needs a number; usage: " + kUsage);
      if (!ParseNumber(args[++i], target))
        return Fail(a + " needs a number, not \"" + args[i] + "\"; usage: " + kUsage);
    } else {
      return Fail("unknown option " + a + "; usage: " + kUsage);
    }
  }
  if (operands.size() != 2) return Fail(std::string("need PATTERN and FILE; usage: ") + kUsage);
  // A read error is a failure, never a text that ends early.
  const std::string text = tool::ReadFile(operands[1]);
  if (!SearchText(text, position, operands[0], options)) {
    tool::Print("not found\n");
    return 1;
  }
  tool::Print("found ");
  tool::PrintNumber(position.Start);
  tool::Print(' ');
  tool::PrintNumber(position.Length);
  tool::Print('\n');
  return 0;
}

const TDumpCommand reg("search", kUsage, &Main);

}  // namespace
}  // namespace tarn::dump
