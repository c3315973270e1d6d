// tarn-dump rows, run as a program on a small fixture: its output against
// hand-written expected rows, and its refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_tool.h"

namespace {

using TRun = tarn::test::TToolRun;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TRun RunDump(const std::string& args) {
  return tarn::test::RunShell(std::string("'") + TARN_BIN_DIR + "/tarn-dump' rows " + args);
}

const std::string kDir = std::string(TARN_SOURCE_DIR) + "/tests/dump_rows/";
const std::string kFixture = "'" + kDir + "fixtures/sample.txt'";

struct TGoldenCase {
  const char* name;
  std::string options;
  const char* golden;
};

class DumpRowsGoldenTest : public testing::TestWithParam<TGoldenCase> {};

TEST_P(DumpRowsGoldenTest, PrintsTheExpectedRows) {
  const TGoldenCase& c = GetParam();
  TRun run = RunDump(c.options + " " + kFixture);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string expected = ReadFile(kDir + "golden/" + c.golden);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(run.out, expected);
}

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
    [](const testing::TestParamInfo<TGoldenCase>& info) { return info.param.name; });

// A document loaded from an empty file has no rows at all.
TEST(DumpRows, EmptyFileHasNoRows) {
  const std::string path =
      testing::TempDir() + "tarn-dump-rows-empty-" + std::to_string(getpid()) + ".txt";
  std::ofstream(path, std::ios::binary).close();
  TRun run = RunDump("--wrap 20 '" + path + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  std::remove(path.c_str());
}

TEST(DumpRows, BadInputExitsWithTwoAndOneLineOnStderr) {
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
    EXPECT_FALSE(run.err.empty()) << name;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << name << ": " << run.err;
  }
}

}  // namespace
