// tarn-dump rows, run as a program on a small fixture: its output against
// hand-written expected rows, and its refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/dump_golden.h"

namespace {

using TRun = tarn::test::TToolRun;

using tarn::test::ReadWholeFile;
using tarn::test::TGoldenCase;

TRun RunDump(const std::string& args) {
  return tarn::test::RunDumpCommand("rows", args);
}

const std::string kDir = std::string(TARN_SOURCE_DIR) + "/tests/dump_rows/";
// Quoted for the shell. The error cases below join it with options by hand, so each of them must
// supply its own spaces.
const std::string kFixture = "'" + kDir + "fixtures/sample.txt'";

class DumpRowsGoldenTest : public testing::TestWithParam<TGoldenCase> {};

TEST_P(DumpRowsGoldenTest, PrintsTheExpectedRows) {
  tarn::test::ExpectGoldenRun("rows", kDir, GetParam(), kFixture);
}

// Cases that share a golden file prove their options equivalent: --tab 2 without wrapping must
// print what no options print, and the four options of rules.txt must give the same rows in either
// order.
INSTANTIATE_TEST_SUITE_P(
    Options, DumpRowsGoldenTest,
    testing::Values(
        TGoldenCase{"NoWrapping", "", "plain.txt"},
        TGoldenCase{"NoWrappingIgnoresTheTabSize", "--tab 2", "plain.txt"},
        TGoldenCase{"AllRulesButFollowRetMark", "--wrap 20 --word-break --leading --hang",
                    "rules.txt"},
        TGoldenCase{"OptionsInAnyOrder", "--hang --leading --wrap 20 --word-break", "rules.txt"},
        // 5 is stored as 20 and a tab size of 5 as 4.
        TGoldenCase{"ClampedWidthAndTab", "--wrap 5 --follow-ret-mark --tab 5", "narrow.txt"}),
    tarn::test::GoldenCaseName);

// A document loaded from an empty file has no rows at all.
TEST(DumpRows, EmptyFileHasNoRows) {
  // The process id keeps test processes that run at the same time from using each other's file.
  const std::string path =
      testing::TempDir() + "tarn-dump-rows-empty-" + std::to_string(getpid()) + ".txt";
  // Opening the stream creates the file with no bytes in it, and closing it at once leaves nothing
  // open when the program reads it.
  std::ofstream(path, std::ios::binary).close();
  TRun run = RunDump("--wrap 20 '" + path + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the test.
  std::remove(path.c_str());
}

TEST(DumpRows, BadInputExitsWithTwoAndOneLineOnStderr) {
  // WrapWithoutNumber puts the file first, since after --wrap the path would stand where the
  // number belongs. The '' after --tab reaches the program as an empty argument.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"UnknownOption", "--bogus " + kFixture},
      {"WrapWithoutNumber", kFixture + " --wrap"},
      {"WrapNotANumber", "--wrap wide " + kFixture},
      {"WrapTrailingJunk", "--wrap 20x " + kFixture},
      {"TabNotANumber", "--tab '' " + kFixture},
      {"NoFile", "--wrap 20"},
      {"TwoFiles", kFixture + " " + kFixture},
      {"MissingFile", "'" + kDir + "fixtures/no-such-file.txt'"},
  };
  for (const auto& [name, args] : cases) {
    TRun run = RunDump(args);
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    // Needed beside the next check, which holds for an empty string too: find gives npos, and 0 -
    // 1 wraps to the same value.
    EXPECT_FALSE(run.err.empty()) << name;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << name << ": " << run.err;
  }
}

}  // namespace
