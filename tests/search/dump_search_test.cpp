// The built tarn-dump's "search" subcommand: its output for found and missing
// texts, its flags, and exit status 2 with one line on stderr for bad input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/run_tool.h"

namespace {

using TRun = tarn::test::TToolRun;

// Runs the tool without a shell, so that arguments reach it as raw bytes.
TRun RunDump(const std::vector<std::string>& args) {
  std::vector<std::string> argv{TARN_BIN_DIR "/tarn-dump"};
  argv.insert(argv.end(), args.begin(), args.end());
  return tarn::test::RunProgram(argv);
}

class DumpSearch : public testing::Test {
 protected:
  // The process id in the directory name keeps test processes that run at the same time from
  // sharing a directory that TearDown deletes.
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(TARN_BIN_DIR "/tarn-dump")) << "tarn-dump is not built";
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("tarn-dump-search-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    file_ = (dir_ / "text.txt").string();
    // The literal is split because the escape before it would take the letters abc as further hex
    // digits. Counted in bytes, cat is at 4 to 6, the line break at 7 and 8, the kana with its
    // mark at 9 and 10, and abc from 11. The temporary stream closes at the end of the statement,
    // so the tool reads a complete file.
    std::ofstream(file_, std::ios::binary) << "con cat\r\n\xB6\xDE"
                                              "abc";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  std::string file_;
};

TEST_F(DumpSearch, PrintsTheMatchOrNotFound) {
  struct TCase {
    std::vector<std::string> args;
    int status;
    const char* out;
  };
  // The output gives start and length in bytes of the file. A downward search begins after the
  // selection, so start 4 with length 3 begins at 7, past cat. The folded match at 9 takes two
  // bytes and is followed by a letter, which is why adding --word loses it. A start of -1 counts
  // as not found, not as bad input.
  const std::vector<TCase> cases = {
      {{"--down", "cat", file_}, 0, "found 4 3\n"},
      {{"cat", file_}, 1, "not found\n"},  // backwards from the start
      {{"--start", "9", "cat", file_}, 0, "found 4 3\n"},
      {{"--down", "--start", "4", "--length", "3", "cat", file_}, 1, "not found\n"},
      {{"--down", "at", file_}, 0, "found 5 2\n"},
      {{"--down", "--word", "at", file_}, 1, "not found\n"},
      {{"--down", "CAT", file_}, 0, "found 4 3\n"},
      {{"--down", "--case", "CAT", file_}, 1, "not found\n"},
      {{"--down", "\x83\x4B", file_}, 1, "not found\n"},
      {{"--down", "--fold", "\x83\x4B", file_}, 0, "found 9 2\n"},
      {{"--down", "--fold", "--word", "\x83\x4B", file_}, 1, "not found\n"},
      {{"--start", "-1", "a", file_}, 1, "not found\n"},
      {{"--down", "--", "--x", file_}, 1, "not found\n"},
  };
  for (const TCase& c : cases) {
    TRun r = RunDump([&] {
      std::vector<std::string> a{"search"};
      a.insert(a.end(), c.args.begin(), c.args.end());
      return a;
    }());
    std::string what = testing::PrintToString(c.args);
    EXPECT_EQ(r.status, c.status) << what << " stderr: " << r.err;
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, "") << what;
  }
}

TEST_F(DumpSearch, BadInputExitsWithTwoAndOneLineOnStderr) {
  // The number cases include one that begins well, 3q, so a value must be a number up to its last
  // character.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus", "a", file_},
      {"--start"},
      {"--start", "x", "a", file_},
      {"--length", "3q", "a", file_},
      {"a"},
      {"a", file_, "extra"},
      {"a", (dir_ / "missing.txt").string()},
      {"a", dir_.string()},
  };
  for (const auto& args : cases) {
    std::vector<std::string> a{"search"};
    a.insert(a.end(), args.begin(), args.end());
    TRun r = RunDump(a);
    std::string what = testing::PrintToString(args);
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_EQ(r.out, "") << what;
    // This must stop the case: for an empty string both find and size() - 1 below give npos, and
    // the one-line check would pass.
    ASSERT_FALSE(r.err.empty()) << what;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": " << r.err;
  }
}

}  // namespace
