// The jconv tool as a process: detection lines, converted bytes on stdout,
// and for every failure status 2, one line on stderr and nothing on stdout.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "encoding/jconvert.h"
#include "encoding/pipeline.h"

namespace tarn {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

struct TRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? "'\\''"s : std::string(1, c);
  return q + "'";
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class JconvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tarn-jconv-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string File(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // Runs jconv with the given (already quoted) arguments; stdin from a file
  // when one is named.
  TRun Run(const std::string& args, const std::string& stdinFile = "") {
    const fs::path errPath = dir_ / "stderr.txt";
    std::string command =
        Quote(TARN_BIN_DIR "/jconv") + " " + args + " 2>" + Quote(errPath.string());
    if (!stdinFile.empty()) command += " <" + Quote(stdinFile);
    TRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
      ADD_FAILURE() << "cannot start " << command;
      return run;
    }
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, pipe)) > 0) run.out.append(block, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadWhole(errPath);
    return run;
  }

  fs::path dir_;
};

TEST_F(JconvTest, DetectPrintsCodeAndStyleForEachFile) {
  struct TCase {
    const char* name;
    std::string bytes;
    const char* line;
  };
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
    args += " " + Quote(path);
    expected += path + ": " + c.line + "\n";
  }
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
    const TRun fromFile = Run(c.args + " " + Quote(path));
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
      const TRun run = Run(std::string(args) + " " + Quote(path));
      EXPECT_EQ(run.status, 0) << run.err;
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
      {Quote(missing), missing},
      {"-t euc " + Quote(missing), missing},
      {"--detect " + Quote(good) + " " + Quote(missing), missing},
      {"--detect " + Quote(dir_.string()), dir_.string()},
      {"-x " + Quote(good), "-x"},
      {"--verbose " + Quote(good), "--verbose"},
      {"-t utf8 " + Quote(good), "utf8"},
      {"-l crcr " + Quote(good), "crcr"},
      {Quote(good) + " -t", "-t"},
      {Quote(good) + " -l", "-l"},
      {Quote(good) + " " + Quote(good), good},
      {"--detect", "--detect"},
  };
  for (const TCase& c : cases) {
    const TRun run = Run(c.args, good);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    ASSERT_FALSE(run.err.empty()) << c.args;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.args << ": " << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << c.args << ": " << run.err;
  }
}

}  // namespace
}  // namespace tarn
