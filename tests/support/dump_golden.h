// Running tarn-dump as a program, and its output against a reviewed golden
// file: what the tool tests of each subcommand share.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/run_tool.h"

namespace tarn::test {

inline std::string ReadWholeFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// "tarn-dump SUBCOMMAND ARGS", ARGS already quoted for the shell.
inline TToolRun RunDumpCommand(const std::string& Subcommand, const std::string& Args) {
  return RunShell(std::string("'") + TARN_BIN_DIR + "/tarn-dump' " + Subcommand + " " + Args);
}

// One run of a golden table: the options, and the golden file under the
// test folder's golden/.
struct TGoldenCase {
  const char* name;
  std::string options;
  const char* golden;
};

// The run succeeds, says nothing on stderr and prints the golden file.
inline void ExpectGoldenRun(const std::string& Subcommand, const std::string& Dir,
                            const TGoldenCase& Case, const std::string& Fixture) {
  const TToolRun run = RunDumpCommand(Subcommand, Case.options + " " + Fixture);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string expected = ReadWholeFile(Dir + "golden/" + Case.golden);
  ASSERT_FALSE(expected.empty()) << "no golden file " << Case.golden;
  EXPECT_EQ(run.out, expected);
}

// A test name from the case's name, blanks as underscores.
inline std::string GoldenCaseName(const testing::TestParamInfo<TGoldenCase>& Info) {
  std::string name;
  for (const char* p = Info.param.name; *p; ++p) name += *p == ' ' ? '_' : *p;
  return name;
}

}  // namespace tarn::test
