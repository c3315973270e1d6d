// tarn-dump text, run as a program: a file's text as the document holds it
// after loading, byte for byte, and its refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TRun {
  int status = -1;
  std::string out;
  std::string err;
};

TRun RunDumpText(const std::string& Args) {
  static int calls = 0;
  const std::string errFile = testing::TempDir() + "tarn-dump-text-" + std::to_string(getpid()) +
                              "-" + std::to_string(++calls) + ".err";
  const std::string command =
      std::string("'") + TARN_BIN_DIR + "/tarn-dump' text " + Args + " 2>'" + errFile + "'";
  TRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile, std::ios::binary);
  run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::remove(errFile.c_str());
  return run;
}

std::string WriteTemp(const std::string& Bytes) {
  static int files = 0;
  const std::string path = testing::TempDir() + "tarn-dump-text-in-" + std::to_string(getpid()) +
                           "-" + std::to_string(++files) + ".txt";
  std::ofstream(path, std::ios::binary)
      .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  return path;
}

TEST(DumpText, WritesTheLoadedTextRaw) {
  struct TCase {
    const char* name;
    std::string in, out;
  };
  const std::vector<TCase> cases = {
      {"MixedBreaks", "a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},
      {"FinalBreak", "x\n", "x\r\n"},
      {"Empty", "", ""},
      {"NulAndHighBytes", std::string("\0\x82\xa0\xff\r\n\0", 7),
       std::string("\0\x82\xa0\xff\r\n\0", 7)},
      {"CutAtEndOfFileByte",
       "kept\r\nalso\x1a"
       "dropped",
       "kept\r\nalso"},
  };
  for (const TCase& c : cases) {
    const std::string path = WriteTemp(c.in);
    TRun run = RunDumpText("'" + path + "'");
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.name;
    std::remove(path.c_str());
  }
}

TEST(DumpText, BadInputExitsWithTwoAndOneLineOnStderr) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"NoFile", ""},
      {"MissingFile", "'" + testing::TempDir() + "tarn-no-such-dir/x.txt'"},
      {"TwoFiles", "a b"},
      {"UnknownOption", "--wrap"},
      {"Directory", "'" + testing::TempDir() + "'"},
  };
  for (const auto& [name, args] : cases) {
    TRun run = RunDumpText(args);
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_FALSE(run.err.empty()) << name;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << name << ": " << run.err;
  }
}

}  // namespace
