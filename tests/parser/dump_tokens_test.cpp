// tarn-dump tokens: golden outputs for HTML pages, the options against the
// tokenizer run in-process, and the errors.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "editor/parser/parse_row.h"
#include "editor/parser/parser_options.h"
#include "tests/support/run_tool.h"

namespace tarn::test {
namespace {

// Runs the tarn-dump program with its tokens command and checks its exit status and its output
// byte for byte. HTML pages are compared with stored .tokens files, a text with many options with
// lines that Expected builds from the tokenizer itself, and line breaks with literal output. Each
// run goes through RunDump, which joins stdout and stderr, so a stray message spoils an exact
// comparison too. Wrong arguments and unreadable paths must end in status 2 and a single message
// line.
struct TRun {
  int Status;
  std::string Out;  // stdout, with stderr after it
};

TRun RunDump(const std::vector<std::string>& args) {
  std::vector<std::string> argv{std::string(TARN_BIN_DIR) + "/tarn-dump", "tokens"};
  argv.insert(argv.end(), args.begin(), args.end());
  const TToolRun run = RunProgram(argv);
  return {run.status, run.out + run.err};
}

std::string Fixture(const std::string& name) {
  return std::string(TARN_SOURCE_DIR) + "/tests/parser/fixtures/" + name;
}

// Binary mode keeps CR and LF as stored. A file that can't be opened gives an empty string, which
// the golden test rejects before it compares.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The host's settings for HTML documents, as options.
const std::vector<std::string> kHtmlOptions = {
    "--html",    "--url",     "--mail",   "--quote",   "\"",        "--bracket", "<!--",
    "-->",       "--bracket", "$$$HTML1", "tag",       "--bracket", "$$$HTML2",  "attr",
    "--bracket", "$$$HTML3",  "value",    "--reserve", "<",         "--reserve", ">"};

class HtmlGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(HtmlGolden, MatchesTheExpectedTokens) {
  std::string page = GetParam();
  std::vector<std::string> args = kHtmlOptions;
  args.push_back(Fixture(page + ".html"));
  TRun run = RunDump(args);
  EXPECT_EQ(run.Status, 0) << run.Out;
  std::string expected = ReadFile(Fixture(page + ".tokens"));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(run.Out, expected);
}

// A basic page (CR LF), a form with tabs, unquoted values and a tag over two
// lines (LF), and a comment over rows with an unclosed value (CR, no final
// line break).
INSTANTIATE_TEST_SUITE_P(Pages, HtmlGolden,
                         ::testing::Values("page_basic", "page_form", "page_comment"));

// What the tool prints for a text, computed in-process with the same settings.
std::string Expected(const std::string& text, TParserOptions& options) {
  // Rows end at LF only, so a text given here must not use CR. A final LF adds no empty row:
  // "a\nb\n" and "a\nb" both give two rows.
  std::vector<std::string> rows;
  std::string row;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      rows.push_back(row);
      row.clear();
    } else {
      row += text[i];
    }
  }
  if (!row.empty()) rows.push_back(row);
  static const char hex[] = "0123456789abcdef";
  std::string out;
  TEditorParser parser("", -1, &options);
  TTokenKind resume = 0;
  int32_t bracket = -1;
  for (size_t r = 0; r < rows.size(); ++r) {
    // The row is printed from its starting state first; only then does ParseRow move resume and
    // bracket on to the state the next row starts from.
    for (parser.Reset(rows[r].c_str(), &options, resume, bracket); parser.TokenKind() != tkEnd;
         parser.NextToken()) {
      out += std::to_string(r) + "\t" + std::to_string(parser.TokenPos()) + "\t" +
             std::to_string(parser.TokenKind()) + "\t";
      // The bytes must be unsigned: 0x93 gives the digits 9 and 3, while as a negative char its
      // shifted value would index before the start of hex.
      for (unsigned char c : parser.TokenString()) {
        out += hex[c >> 4];
        out += hex[c & 15];
      }
      out += "\n";
    }
    ParseRow(parser, rows[r], false, "", &options, resume, bracket);
  }
  return out;
}

TEST(DumpTokens, OptionsBuildTheSettings) {
  const std::string text =
      "x = 0x1F; // note\n"
      "#12 #$AF \"s\"\"t\" 'q'\n"
      "{ open\n"
      "still } (* c *) begin End\n"
      "http://a.b c@d.ef\n";
  const std::string path = ::testing::TempDir() + "dump_tokens_options.txt";
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the tool runs.
  std::ofstream(path, std::ios::binary) << text;

  TParserOptions options;
  options.SetHexPrefix("0x");
  options.SetCommenter("//");
  options.SetControlCode(true);
  options.SetQuotation("\"");
  options.Brackets.push_back({"{", "}", nullptr});
  options.Brackets.push_back({"(*", "*)", nullptr});
  options.SetUrl(true);
  options.SetMail(true);
  // --reserve has no counterpart in options, so the comparison also shows that a reserved word
  // leaves the printed lines unchanged.
  TRun run = RunDump({"--hex-prefix", "0x", "--commenter", "//", "--control-code", "--quote", "\"",
                      "--bracket", "{", "}", "--bracket", "(*", "*)", "--url", "--mail",
                      "--reserve", "begin", path});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, Expected(text, options));
  // The options really changed the tokens.
  TParserOptions none;
  // Without this, a text that the settings don't affect would let the comparison above pass for
  // nothing.
  EXPECT_NE(run.Out, Expected(text, none));
}

TEST(DumpTokens, LineBreaksOfEveryStyleEndRows) {
  const std::string path = ::testing::TempDir() + "dump_tokens_breaks.txt";
  // CR LF is one break, but LF CR is two: after "d" comes an empty row 4, which prints no line yet
  // still counts, so "e" is reported in row 5.
  std::ofstream(path, std::ios::binary) << "a\r\nb\rc\nd\n\re";
  TRun run = RunDump({path});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "0\t0\t8\t61\n1\t0\t8\t62\n2\t0\t8\t63\n3\t0\t8\t64\n5\t0\t8\t65\n");
}

TEST(DumpTokens, EmptyFilePrintsNothing) {
  const std::string path = ::testing::TempDir() + "dump_tokens_empty.txt";
  std::ofstream(path, std::ios::binary) << "";
  TRun run = RunDump({path});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "");
}

struct TErrorCase {
  const char* Name;
  std::vector<std::string> Args;
  // Test names show the case, not its bytes.
  friend void PrintTo(const TErrorCase& c, std::ostream* os) { *os << c.Name; }
};

class DumpTokensErrors : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(DumpTokensErrors, OneLineOnStderrAndExitTwo) {
  TRun run = RunDump(GetParam().Args);
  EXPECT_EQ(run.Status, 2) << GetParam().Name;
  // stdout comes first in Out, so a token line printed before the failure would break this match
  // at position 0.
  EXPECT_EQ(run.Out.rfind("tarn-dump: ", 0), 0u) << run.Out;
  // The first line break must be the last byte, which means exactly one line. On empty output both
  // sides wrap to npos, so it is the prefix check above that rejects silence.
  EXPECT_EQ(run.Out.find('\n'), run.Out.size() - 1) << run.Out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DumpTokensErrors,
    ::testing::Values(TErrorCase{"unknown option", {"--colour", Fixture("page_basic.html")}},
                      TErrorCase{"missing value", {Fixture("page_basic.html"), "--commenter"}},
                      TErrorCase{"bracket without its right text",
                                 {"--bracket", "<", Fixture("page_basic.html")}},
                      TErrorCase{"no file", {"--html"}},
                      TErrorCase{"two files",
                                 {Fixture("page_basic.html"), Fixture("page_form.html")}},
                      TErrorCase{"missing file", {Fixture("no_such_page.html")}},
                      TErrorCase{"a folder", {Fixture("")}}));

}  // namespace
}  // namespace tarn::test
