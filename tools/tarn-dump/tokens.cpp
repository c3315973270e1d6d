// tarn-dump tokens: the tokens of a Shift_JIS file, row by row, with the
// tokenizer state carried from each row to the next as the row list keeps it.
#include <cstdio>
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

// The file's lines as the row list holds them without wrapping: CR LF, CR
// and LF each end a line, a final line break adds no empty line, and an
// empty file has no lines. (The text model's SplitText will replace this.)
std::vector<std::string> SplitLinesAsRows(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(bytes.substr(start, i - start));
    i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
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
  std::string bytes;
  // A folder opens as a stream that reads nothing, which is no file to show.
  std::error_code error;
  if (std::filesystem::is_directory(path, error) || !ReadFileBytes(path, bytes))
    return Fail("cannot read " + path);

  std::vector<std::string> rows = SplitLinesAsRows(bytes);
  std::unique_ptr<TEditorParser> parser;
  if (html)
    parser = std::make_unique<THTMLParser>("", -1, &options);
  else
    parser = std::make_unique<TEditorParser>("", -1, &options);

  TTokenKind resumeKind = 0;
  int32_t bracketState = -1;
  std::string out;
  for (size_t r = 0; r < rows.size(); ++r) {
    parser->Reset(rows[r].c_str(), &options, resumeKind, bracketState);
    while (parser->TokenKind() != tkEnd) {
      out += std::to_string(r) + '\t' + std::to_string(parser->TokenPos()) + '\t' +
             std::to_string(parser->TokenKind()) + '\t' + Hex(std::string(parser->TokenString())) +
             '\n';
      parser->NextToken();
    }
    ParseRow(*parser, rows[r], false, std::string_view(), &options, resumeKind, bracketState);
    if (out.size() > (1u << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

static TDumpCommand reg("tokens", kUsage, &Main);

}  // namespace
}  // namespace tarn::dump
