// tarn-dump text, run as a program: a file's text as the document holds it
// after loading, byte for byte, and its refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/run_tool.h"

namespace {

using TRun = tarn::test::TToolRun;

// The program's path is quoted here but Args reaches the shell as it is, so callers quote their
// paths, and "a b" arrives as two arguments.
TRun RunDumpText(const std::string& Args) {
  return tarn::test::RunShell(std::string("'") + TARN_BIN_DIR + "/tarn-dump' text " + Args);
}

// The process id and the counter keep names apart between test processes and calls. The stream is
// a temporary, closed at the end of its statement, so the bytes are in the file before the path is
// returned. The caller removes the file.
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
  // Strings with NUL bytes are built with an explicit length, or they would end at the first NUL.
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
    // The first line feed must be the last byte, which means exactly one line. An empty output
    // would pass this too, as both sides wrap to npos, hence the check before it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << name << ": " << run.err;
  }
}

}  // namespace
