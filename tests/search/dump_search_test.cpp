// The built tarn-dump's "search" subcommand: its output for found and missing
// texts, its flags, and exit status 2 with one line on stderr for bad input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TRun {
  int status = -1;
  std::string out, err;
};

std::string ReadAll(int fd) {
  std::string s;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) s.append(buf, static_cast<std::size_t>(n));
  return s;
}

// Runs the tool without a shell, so that arguments reach it as raw bytes.
TRun RunDump(const std::vector<std::string>& args) {
  std::string tool = TARN_BIN_DIR "/tarn-dump";
  std::vector<char*> argv{tool.data()};
  std::vector<std::string> copy(args);
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]), close(err[0]), close(out[1]), close(err[1]);
    execv(tool.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]), close(err[1]);
  TRun r;
  r.out = ReadAll(out[0]);  // outputs are small: reading one pipe after the other cannot block
  r.err = ReadAll(err[0]);
  close(out[0]), close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class DumpSearch : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(TARN_BIN_DIR "/tarn-dump")) << "tarn-dump is not built";
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("tarn-dump-search-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    file_ = (dir_ / "text.txt").string();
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
    ASSERT_FALSE(r.err.empty()) << what;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": " << r.err;
  }
}

}  // namespace
