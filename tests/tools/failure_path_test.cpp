// Every tool and subcommand, run as a process where its output cannot be
// written (a full device, a pipe nobody reads with SIGPIPE ignored), where its
// input cannot be read, and where memory runs out: each ends with status 2
// and one line on stderr that says why, never with status 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TRun {
  int status = -1;  // exit status, or -1 when the tool did not exit normally
  std::string err;
};

// How the child's stdout is set up.
enum class TOut { FullDevice, ClosedPipe, Null };

// Runs Argv with stdout as asked and stderr captured; with AddressSpace > 0
// the child's address space is limited to that many bytes first.
TRun RunTool(const std::vector<std::string>& Argv, TOut Out, rlim_t AddressSpace = 0) {
  TRun run;
  std::vector<std::string> copy(Argv);
  std::vector<char*> args;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  int err[2];
  int out[2] = {-1, -1};
  if (pipe(err) != 0) return run;
  if (Out == TOut::ClosedPipe) {
    if (pipe(out) != 0) return run;
    close(out[0]);  // nobody will ever read
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // An ignored signal stays ignored across exec: writes fail with EPIPE.
    signal(SIGPIPE, SIG_IGN);
    int fd = out[1];
    if (Out != TOut::ClosedPipe)
      fd = open(Out == TOut::FullDevice ? "/dev/full" : "/dev/null", O_WRONLY);
    if (fd < 0) _exit(127);
    dup2(fd, 1);
    dup2(err[1], 2);
    close(err[0]);
    close(err[1]);
    if (AddressSpace > 0) {
      const rlimit limit{AddressSpace, AddressSpace};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execv(args[0], args.data());
    _exit(127);
  }
  close(err[1]);
  if (out[1] >= 0) close(out[1]);
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(err[0], buffer, sizeof buffer);
    if (n > 0) {
      run.err.append(buffer, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(err[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const std::string kJconv = TARN_BIN_DIR "/jconv";
const std::string kDump = TARN_BIN_DIR "/tarn-dump";

// Every tool and subcommand that reads a file, with FILE standing for it
// (and SCRIPT for a script of steps that print).
const std::vector<std::vector<std::string>>& Commands() {
  static const std::vector<std::vector<std::string>> commands = {
      {kJconv, "FILE"},
      {kJconv, "-t", "euc", "-l", "lf", "FILE"},
      {kJconv, "--detect", "FILE"},
      {kDump, "rows", "FILE"},
      {kDump, "rows", "--wrap", "20", "FILE"},
      {kDump, "text", "FILE"},
      {kDump, "tokens", "FILE"},
      {kDump, "search", "--down", "a", "FILE"},
      {kDump, "script", "SCRIPT", "FILE"},
  };
  return commands;
}

std::vector<std::string> With(std::vector<std::string> Command, const std::string& File,
                              const std::string& Script) {
  for (std::string& a : Command) {
    if (a == "FILE") a = File;
    if (a == "SCRIPT") a = Script;
  }
  return Command;
}

std::string Name(const std::vector<std::string>& Command) {
  std::string name = fs::path(Command[0]).filename().string();
  for (size_t i = 1; i < Command.size(); ++i) name += " " + Command[i];
  return name;
}

// One line on stderr, naming the tool, saying Reason.
void ExpectOneLine(const TRun& Run, const std::string& What, const std::string& Reason) {
  EXPECT_EQ(Run.status, 2) << What << ": " << Run.err;
  ASSERT_FALSE(Run.err.empty()) << What;
  EXPECT_EQ(Run.err.find('\n'), Run.err.size() - 1) << What << ": " << Run.err;
  EXPECT_NE(Run.err.find(Reason), std::string::npos) << What << ": " << Run.err;
}

class ToolFailures : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarn-tool-failures-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    // Enough lines and tokens that every command has output; "a" is found.
    std::ofstream(dir_ / "in.txt", std::ios::binary) << "a b \"c\" 12\r\n\x82\xa0 x\ny\r";
    std::ofstream(dir_ / "steps.txt", std::ios::binary) << "key END\nchar \"x\"\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Input() const { return (dir_ / "in.txt").string(); }
  std::string Script() const { return (dir_ / "steps.txt").string(); }

  fs::path dir_;
};

TEST_F(ToolFailures, TheInputIsFineWhenTheOutputIsWritable) {
  for (const auto& command : Commands()) {
    const TRun run = RunTool(With(command, Input(), Script()), TOut::Null);
    EXPECT_EQ(run.status, 0) << Name(command) << ": " << run.err;
    EXPECT_EQ(run.err, "") << Name(command);
  }
}

TEST_F(ToolFailures, AFullDeviceIsAFailure) {
  for (const auto& command : Commands())
    ExpectOneLine(RunTool(With(command, Input(), Script()), TOut::FullDevice), Name(command),
                  "No space left on device");
}

TEST_F(ToolFailures, APipeNobodyReadsIsAFailure) {
  for (const auto& command : Commands())
    ExpectOneLine(RunTool(With(command, Input(), Script()), TOut::ClosedPipe), Name(command),
                  "Broken pipe");
}

// Reading this process's memory file from its start fails with EIO: a real
// read error after a successful open, the one the C library reports only
// through the stream's error flag.
TEST_F(ToolFailures, AReadErrorIsAFailureNotTheEndOfTheText) {
  for (const auto& command : Commands())
    ExpectOneLine(RunTool(With(command, "/proc/self/mem", Script()), TOut::Null), Name(command),
                  "Input/output error");
}

// A sparse file of 1 GiB of NUL bytes (one line, nothing on disk) read with
// 256 MiB of address space: the allocation fails in every command.
TEST_F(ToolFailures, RunningOutOfMemoryIsAFailure) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs far more address space than the limit";
#else
  const std::string big = (dir_ / "big.txt").string();
  std::ofstream(big, std::ios::binary).close();
  fs::resize_file(big, std::uintmax_t{1} << 30);
  for (const auto& command : Commands())
    ExpectOneLine(RunTool(With(command, big, Script()), TOut::Null, rlim_t{256} << 20),
                  Name(command), "not enough memory");
#endif
}

}  // namespace
