// tarn-dump tokens: the tokens of a Shift_JIS file, row by row, with the
// tokenizer state carried from each row to the next as the row list keeps it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "editor/parser/html_parser.h"
#include "editor/parser/parse_row.h"
#include "editor/parser/parser_options.h"
#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

const char kUsage[] =
    "tokens [--html] [--url] [--mail] [--commenter S] [--quote C] [--hex-prefix S] "
    "[--control-code] [--bracket L R]... [--reserve WORD]... FILE";

// Calls Row(line) for each line of the file as the row list holds it
// without wrapping: CR LF, CR and LF each end a line, a final line break
// adds no empty line, and an empty file has no lines. The file is read in
// blocks and only the line at hand is held, so the memory needed is that of
// the longest line, not of the file. A read error is a failure.
template <typename F>
void ForEachFileLine(const std::string& Path, F&& Row) {
  std::error_code error;
  // A folder opens as a stream that reads nothing, which is no file to show.
  if (std::filesystem::is_directory(Path, error)) throw tool::TToolError(Path + ": is a directory");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(Path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) throw tool::TToolError(Path + ": " + std::strerror(errno));
  std::vector<char> block(size_t{1} << 16);
  std::string line;
  bool open = false;    // a line has begun (it may still be empty)
  bool skipLf = false;  // the last block ended with a CR
  for (;;) {
    const size_t got = tool::ReadSome(file.get(), Path, block.data(), block.size());
    const char* p = block.data();
    const char* const end = p + got;
    if (skipLf && p < end && *p == '\n') ++p;
    skipLf = false;
    while (p < end) {
      const char* stop = p;
      while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
      line.append(p, static_cast<size_t>(stop - p));
      open = true;
      if (stop == end) break;
      Row(line);
      line.clear();
      open = false;
      p = stop + 1;
      if (*stop == '\r') {
        if (p < end && *p == '\n')
          ++p;
        else if (p == end)
          skipLf = true;  // its LF may open the next block
      }
    }
    if (got < block.size()) break;
  }
  if (open) Row(line);
}

int Main(const std::vector<std::string>& args) {
  TParserOptions options;
  bool html = false;
  std::string path;
  bool havePath = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Whether the option has count values after it.
    auto value = [&](size_t count) { return i + count < args.size(); };
    if (a == "--html") {
      html = true;
    } else if (a == "--url") {
      options.SetUrl(true);
    } else if (a == "--mail") {
      options.SetMail(true);
    } else if (a == "--control-code") {
      options.SetControlCode(true);
    } else if (a == "--commenter" || a == "--quote" || a == "--hex-prefix" || a == "--reserve") {
      if (!value(1)) return Fail(a + " needs a value; usage: " + kUsage);
      const std::string& v = args[++i];
      if (a == "--commenter")
        options.SetCommenter(v);
      else if (a == "--quote")
        options.SetQuotation(v);
      else if (a == "--hex-prefix")
        options.SetHexPrefix(v);
      else
        options.AddReserveWord(v);
    } else if (a == "--bracket") {
      if (!value(2))
        return Fail("--bracket needs a left and a right text; usage: " + std::string(kUsage));
      if (options.Brackets.size() >= 14) return Fail("at most 14 bracket items");
      options.Brackets.push_back(TParserBracket{args[i + 1], args[i + 2], nullptr});
      i += 2;
    } else if (a.size() > 1 && a[0] == '-') {
      return Fail("unknown option " + a + "; usage: " + kUsage);
    } else if (havePath) {
      return Fail("more than one file; usage: " + std::string(kUsage));
    } else {
      path = a;
      havePath = true;
    }
  }
  if (!havePath) return Fail(std::string("no file; usage: ") + kUsage);
  std::unique_ptr<TEditorParser> parser;
  if (html)
    parser = std::make_unique<THTMLParser>("", -1, &options);
  else
    parser = std::make_unique<TEditorParser>("", -1, &options);

  TTokenKind resumeKind = 0;
  int32_t bracketState = -1;
  int r = 0;
  ForEachFileLine(path, [&](const std::string& row) {
    parser->Reset(row.c_str(), &options, resumeKind, bracketState);
    while (parser->TokenKind() != tkEnd) {
      tool::PrintNumber(r);
      tool::Print('\t');
      tool::PrintNumber(parser->TokenPos());
      tool::Print('\t');
      tool::PrintNumber(parser->TokenKind());
      tool::Print('\t');
      PrintHex(parser->TokenString());
      tool::Print('\n');
      parser->NextToken();
    }
    ParseRow(*parser, row, false, std::string_view(), &options, resumeKind, bracketState);
    ++r;
  });
  return 0;
}

static TDumpCommand reg("tokens", kUsage, &Main);

}  // namespace
}  // namespace tarn::dump
