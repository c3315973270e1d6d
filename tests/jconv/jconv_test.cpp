// The jconv tool as a process: detection lines, converted bytes on stdout,
// and for every failure status 2, one line on stderr and nothing on stdout.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "encoding/jconvert.h"
#include "encoding/pipeline.h"
#include "tests/support/run_tool.h"

namespace tarn {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

using TRun = test::TToolRun;
using test::ShellQuote;

// Runs the jconv executable through a shell and compares its exit status, stdout and stderr with
// expected bytes. Each test writes its inputs into a directory of its own, passes their quoted
// paths or redirects one to stdin, and checks the captured result. Conversions are checked against
// literal bytes and, for large input, against ConvertText called in this process. The directory
// lives from SetUp to TearDown, so paths returned by File are valid only inside the test that made
// them.
class JconvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running at the same time out of each other's
    // files.
    dir_ = fs::temp_directory_path() /
           ("tarn-jconv-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run can leave a directory behind and process ids get reused, so old files are
    // cleared before the test starts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string File(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the tool opens the file. Binary mode keeps CR LF as given, and reusing a name replaces the
    // old content.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // Runs jconv with the given (already quoted) arguments; stdin from a file
  // when one is named.
  TRun Run(const std::string& args, const std::string& stdinFile = "") {
    return test::RunShell(ShellQuote(TARN_BIN_DIR "/jconv") + " " + args, stdinFile);
  }

  fs::path dir_;
};

TEST_F(JconvTest, DetectPrintsCodeAndStyleForEachFile) {
  struct TCase {
    const char* name;
    std::string bytes;
    const char* line;
  };
  // The s suffix keeps embedded NULs, so the binary case really holds six bytes. In the undecided
  // case A4 A2 A4 A4 reads as two EUC characters or as four half-width Shift_JIS ones.
  const std::vector<TCase> cases = {
      {"jis.txt", "\x1b$B$\"\x1b(B\r\n"s, "jis crlf"},
      {"jisold.txt", "\x1b$@$\"\x1b(J\n"s, "jis-old lf"},
      {"euc.txt", "\xc6\xfc\xcb\xdc\n"s, "euc lf"},
      {"undecided.txt", "\xa4\xa2\xa4\xa4\r"s, "euc-or-sjis cr"},
      {"sjis.txt", "\x93\xfa\x96\x7b\r\n"s, "sjis crlf"},
      {"empty.txt", "", "none none"},
      {"binary.txt", "ab\0cd\n"s, "binary lf"},
      {"ascii.txt", "plain\nascii\r\n", "none lf"},
  };
  std::string args = "--detect";
  std::string expected;
  for (const TCase& c : cases) {
    const std::string path = File(c.name, c.bytes);
    args += " " + ShellQuote(path);
    expected += path + ": " + c.line + "\n";
  }
  // One run takes all the files, so the output lines must also come in argument order.
  const TRun run = Run(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "");
}

TEST_F(JconvTest, ConvertsToTheTargetCodeAndStyle) {
  struct TCase {
    std::string in;
    std::string args;
    std::string out;
  };
  // In the fifth case every byte could also be half-width Shift_JIS, yet EUC is expected: clearing
  // the high bits turns A4 A2 B0 A1 into 24 22 30 21, the $"0! between the escapes.
  const std::vector<TCase> cases = {
      {"a\x82\xa0\r\n"s, "", "a\x82\xa0\r\n"s},
      {"a\x82\xa0\r\n"s, "-t jis", "a\x1b$B$\"\x1b(J\r\n"s},
      {"a\x82\xa0\r\n"s, "-t euc -l lf", "a\xa4\xa2\n"s},
      {"a\x1b$B$\"\x1b(B\n"s, "-t sjis -l crlf", "a\x82\xa0\r\n"s},
      {"\xa4\xa2\xb0\xa1\r\n"s, "-l cr -t jis", "\x1b$B$\"0!\x1b(J\r"s},
      {"\x82\xa0\0\x01\xff"s, "-t sjis", "\x82\xa0\0\x01\xff"s},  // binary bytes kept
      {"", "-t euc -l crlf", ""},
  };
  for (const TCase& c : cases) {
    const std::string path = File("in.txt", c.in);
    const TRun fromFile = Run(c.args + " " + ShellQuote(path));
    EXPECT_EQ(fromFile.status, 0) << c.args << ": " << fromFile.err;
    EXPECT_TRUE(fromFile.out == c.out) << c.args;
    EXPECT_EQ(fromFile.err, "");
    const TRun fromStdin = Run(c.args, path);
    EXPECT_EQ(fromStdin.status, 0) << c.args << ": " << fromStdin.err;
    EXPECT_TRUE(fromStdin.out == c.out) << c.args << " (stdin)";
  }
}

// A few megabytes of mixed Japanese text give byte for byte what the library
// pipeline gives, in every direction.
TEST_F(JconvTest, BigFileMatchesTheLibrary) {
  // The fixed seed gives the same text on every run.
  std::mt19937 rng(5);
  const std::string pieces[] = {"日本語", "テキスト", "ｶﾞｲﾄﾞ", "ascii words ",
                                "。\r\n", "漢字",     "かな"};
  std::string sjis;
  while (sjis.size() < (3u << 20)) sjis += pieces[rng() % std::size(pieces)];
  const std::string inputs[] = {sjis, SjisToEuc(sjis), SjisToJis(sjis)};
  for (const std::string& input : inputs) {
    const std::string path = File("big.txt", input);
    for (const auto& [args, code, style] :
         {std::tuple{"-t euc", fcEuc, lbNone}, std::tuple{"-t jis -l lf", fcJis, lbLf},
          std::tuple{"-l cr", fcSjis, lbCr}}) {
      const TRun run = Run(std::string(args) + " " + ShellQuote(path));
      EXPECT_EQ(run.status, 0) << run.err;
      // Without -t the target is Shift_JIS, and without -l breaks stay as they are (lbNone).
      // Comparing inside EXPECT_TRUE keeps megabytes out of a failure message.
      EXPECT_TRUE(run.out == ConvertText(input, code, style)) << args;
    }
  }
}

TEST_F(JconvTest, FailuresGiveStatusTwoOneLineAndNoOutput) {
  const std::string good = File("good.txt", "a\x82\xa0\r\n"s);
  const std::string missing = (dir_ / "missing.txt").string();
  struct TCase {
    std::string args;
    std::string named;  // what the stderr line must name
  };
  const std::vector<TCase> cases = {
      {ShellQuote(missing), missing},
      {"-t euc " + ShellQuote(missing), missing},
      {"--detect " + ShellQuote(good) + " " + ShellQuote(missing), missing},
      {"--detect " + ShellQuote(dir_.string()), dir_.string()},
      {"-x " + ShellQuote(good), "-x"},
      {"--verbose " + ShellQuote(good), "--verbose"},
      {"-t utf8 " + ShellQuote(good), "utf8"},
      {"-l crcr " + ShellQuote(good), "crcr"},
      {ShellQuote(good) + " -t", "-t"},
      {ShellQuote(good) + " -l", "-l"},
      {ShellQuote(good) + " " + ShellQuote(good), good},
      {"--detect", "--detect"},
  };
  for (const TCase& c : cases) {
    // Valid text waits on stdin, so a bare --detect cannot fail merely for want of input.
    const TRun run = Run(c.args, good);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    // Must stop here on empty stderr: size() - 1 would wrap round to npos, which find also
    // returns, and the next check would pass.
    ASSERT_FALSE(run.err.empty()) << c.args;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << c.args << ": " << run.err;
  }
}

}  // namespace
}  // namespace tarn
