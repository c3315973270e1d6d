// jconv: Japanese character codes from the command line.
//
//   jconv --detect FILE...                        one line per file: FILE: CODE STYLE
//   jconv [-t sjis|jis|euc] [-l crlf|cr|lf] [FILE] convert FILE (or stdin) to stdout
//
// Conversion reads the text into Shift_JIS the way the editor opens a file and
// writes it in the target code and, with -l, the target line-break style.
// Any failure prints one line on stderr, exits with status 2 and writes
// nothing on stdout: all input is read and converted before the first write.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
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

namespace {

using namespace tarn;

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;

const char* const kCodeNames[] = {"none", "binary", "jis", "jis-old", "euc", "sjis", "euc-or-sjis"};
const char* const kStyleNames[] = {"none", "crlf", "cr", "lf"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "jconv: %s\n", message.c_str());
  return kBadInput;
}

std::string Usage() {
  return "usage: jconv --detect FILE... | jconv [-t sjis|jis|euc] [-l crlf|cr|lf] [FILE]";
}

// Reads the rest of a stream; sizeHint, when known, lets a regular file come
// in with one read. False on a read error.
bool ReadAll(std::FILE* f, std::size_t sizeHint, std::string& bytes) {
  bytes.clear();
  if (sizeHint > 0) {
    bytes.resize(sizeHint);
    bytes.resize(std::fread(bytes.data(), 1, sizeHint, f));
    if (std::ferror(f)) return false;
  }
  // Whatever is left: a pipe, or a file that grew while it was read.
  char block[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, f);
    bytes.append(block, got);
    if (got < sizeof block) break;
  }
  return !std::ferror(f);
}

// Reads a named file; on failure returns the one-line reason.
std::optional<std::string> ReadFile(const std::string& path, std::string& bytes) {
  std::error_code ec;
  std::size_t sizeHint = 0;
  if (std::filesystem::is_regular_file(path, ec)) {
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) sizeHint = static_cast<std::size_t>(size);
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return path + ": " + std::strerror(errno);
  errno = 0;
  bool ok = false;
  try {
    ok = ReadAll(f, sizeHint, bytes);
  } catch (const std::bad_alloc&) {
    std::fclose(f);
    return path + ": too big to read into memory";
  }
  const int error = errno;
  std::fclose(f);
  if (!ok) return path + ": " + (error ? std::strerror(error) : "read error");
  return std::nullopt;
}

int Write(const std::string& bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
    std::fprintf(stderr, "jconv: cannot write the output: %s\n", std::strerror(errno));
    return kWriteFailed;
  }
  if (std::fflush(stdout) != 0) {
    std::fprintf(stderr, "jconv: cannot write the output: %s\n", std::strerror(errno));
    return kWriteFailed;
  }
  return 0;
}

int Detect(const std::vector<std::string>& files) {
  if (files.empty()) return Fail("--detect needs at least one file; " + Usage());
  std::string report;
  std::string bytes;
  for (const std::string& file : files) {
    if (auto error = ReadFile(file, bytes)) return Fail(*error);
    report += file;
    report += ": ";
    report += kCodeNames[DetectKanjiCode(bytes)];
    report += ' ';
    report += kStyleNames[DetectLineBreak(bytes)];
    report += '\n';
  }
  return Write(report);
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
  for (std::size_t i = 0; i < args.size(); ++i) {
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
  if (file) {
    if (auto error = ReadFile(*file, bytes)) return Fail(*error);
  } else if (!ReadAll(stdin, 0, bytes)) {
    return Fail(std::string("standard input: ") + std::strerror(errno));
  }
  return Write(ConvertText(bytes, code, style));
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--detect") {
      return Detect(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    return Convert(args);
  } catch (const std::bad_alloc&) {
    return Fail("not enough memory for the text");
  }
}
