// jconv: Japanese character codes from the command line.
//
//   jconv --detect FILE...                        one line per file: FILE: CODE STYLE
//   jconv [-t sjis|jis|euc] [-l crlf|cr|lf] [FILE] convert FILE (or stdin) to stdout
//
// Conversion reads the text into Shift_JIS the way the editor opens a file and
// writes it in the target code and, with -l, the target line-break style.
// Any failure prints one line on stderr and exits with status 2; a failure
// to read or convert writes nothing on stdout, since all input is read and
// converted before the first write. The output goes out in pieces of
// tool::kIoChunk bytes, each checked (tools/common/tool_io.h).
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "encoding/jconvert.h"
#include "encoding/pipeline.h"
#include "tools/common/tool_io.h"

namespace {

using namespace tarn;

const char* const kCodeNames[] = {"none", "binary", "jis", "jis-old", "euc", "sjis", "euc-or-sjis"};
const char* const kStyleNames[] = {"none", "crlf", "cr", "lf"};

int Fail(const std::string& message) {
  return tool::Fail("jconv", message);
}

std::string Usage() {
  return "usage: jconv --detect FILE... | jconv [-t sjis|jis|euc] [-l crlf|cr|lf] [FILE]";
}

int Detect(const std::vector<std::string>& files) {
  if (files.empty()) return Fail("--detect needs at least one file; " + Usage());
  std::string report;
  for (const std::string& file : files) {
    const std::string bytes = tool::ReadFile(file);
    report += file;
    report += ": ";
    report += kCodeNames[DetectKanjiCode(bytes)];
    report += ' ';
    report += kStyleNames[DetectLineBreak(bytes)];
    report += '\n';
  }
  tool::Write(report);
  return 0;
}

std::optional<TFileCode> ParseCode(std::string_view name) {
  if (name == "sjis") return fcSjis;
  if (name == "jis") return fcJis;
  if (name == "euc") return fcEuc;
  return std::nullopt;
}

std::optional<TLineBreak> ParseStyle(std::string_view name) {
  if (name == "crlf") return lbCrLf;
  if (name == "cr") return lbCr;
  if (name == "lf") return lbLf;
  return std::nullopt;
}

int Convert(const std::vector<std::string>& args) {
  TFileCode code = fcSjis;
  TLineBreak style = lbNone;  // keep the text's own
  std::optional<std::string> file;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-t" || arg == "-l") {
      if (i + 1 == args.size()) return Fail("option " + arg + " needs a value; " + Usage());
      const std::string& value = args[++i];
      if (arg == "-t") {
        const auto parsed = ParseCode(value);
        if (!parsed) return Fail("bad value for -t: '" + value + "' (sjis, jis or euc)");
        code = *parsed;
      } else {
        const auto parsed = ParseStyle(value);
        if (!parsed) return Fail("bad value for -l: '" + value + "' (crlf, cr or lf)");
        style = *parsed;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail("unknown option " + arg + "; " + Usage());
    } else if (file) {
      return Fail("more than one file: " + arg + "; " + Usage());
    } else {
      file = arg;
    }
  }

  std::string bytes;
  if (file)
    bytes = tool::ReadFile(*file);
  else
    tool::ReadStream(stdin, "standard input", bytes);
  tool::Write(ConvertText(bytes, code, style));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  return tool::RunTool("jconv", [&] {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--detect")
      return Detect(std::vector<std::string>(args.begin() + 1, args.end()));
    return Convert(args);
  });
}
