// tarn-dump paint, run as a program on a Japanese fixture: its paint trace
// against reviewed golden files (plain, marks, wrapping, a stream and a box
// selection), and its refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "paint_runs.h"
#include "tests/support/dump_golden.h"

namespace {

using TRun = tarn::test::TToolRun;

using tarn::test::CellLines;
using tarn::test::ReadWholeFile;
using tarn::test::TGoldenCase;
using tarn::test::TTextFile;

TRun RunDump(const std::string& args) {
  return tarn::test::RunDumpCommand("paint", args);
}

const std::string kDir = std::string(TARN_SOURCE_DIR) + "/tests/dump_paint/";
// Single quotes keep the path one shell argument even when the source directory has spaces in it.
// kDir has to stay above this line, since globals in one file are initialised from top to bottom.
const std::string kFixture = "'" + kDir + "fixtures/sample.txt'";

class DumpPaintGoldenTest : public testing::TestWithParam<TGoldenCase> {};

TEST_P(DumpPaintGoldenTest, PrintsTheExpectedTrace) {
  tarn::test::ExpectGoldenRun("paint", kDir, GetParam(), kFixture);
}

// Each case gives a name, the options and the golden file. gtest does not accept spaces in test
// names, so these names go through GoldenCaseName.
INSTANTIATE_TEST_SUITE_P(
    Traces, DumpPaintGoldenTest,
    testing::Values(
        TGoldenCase{"plain", "--cols 20 --rows 6", "plain.txt"},
        TGoldenCase{"marks", "--cols 20 --rows 6 --eof --ret", "marks.txt"},
        TGoldenCase{"wrap", "--cols 24 --rows 6 --wrap 20 --ret --eof", "wrap.txt"},
        TGoldenCase{"stream selection", "--cols 20 --rows 6 --ret --select 0,2,1,4", "select.txt"},
        TGoldenCase{"box selection", "--cols 20 --rows 6 --select 0,2,2,5 --box", "box.txt"},
        TGoldenCase{"token colours",
                    "--cols 24 --rows 5 --color int=FF0000 --color dbcs=0000FF,FFFF00,b "
                    "--color window=EEEEEE --ret",
                    "colours.txt"}),
    tarn::test::GoldenCaseName);

TEST(DumpPaint, ATypedCharacterRepaintsItsRowsAndLeavesTheScreenOfAFullPaint) {
  TRun typed = RunDump("--cols 20 --rows 6 --ret --eof --caret 1,2 --type x " + kFixture);
  ASSERT_EQ(typed.status, 0) << typed.err;
  // Only the typed row and the row the document cut again are drawn.
  const std::string after = typed.out.substr(typed.out.find("\nafter\n"));
  // The slice starts at the newline before "after", so text lines of the first paint are not
  // checked. Without that marker substr would throw and fail the test.
  std::istringstream in(after);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("text\t", 0) == 0) {
      // Skips the five characters of "text" and its tab; stoi then reads the row number and stops
      // at the next tab.
      const int row = std::stoi(line.substr(5));
      EXPECT_TRUE(row == 1 || row == 2) << line;
    }
  // The same text painted whole.
  std::string edited = ReadWholeFile(kDir + "fixtures/sample.txt");
  // Two of the 4 bytes pass the line break and two pass the double-byte character that begins row
  // 1, which is where --caret 1,2 put the typed x.
  edited.insert(edited.find("\r\n") + 4, "x");  // after the first character of row 1
  const TTextFile file(edited);
  ASSERT_TRUE(file.Written());
  TRun full = RunDump("--cols 20 --rows 6 --ret --eof " + file.Quoted());
  ASSERT_EQ(full.status, 0) << full.err;
  // CellLines takes the typed run's cells from "after" on, and all cells of the full run, which
  // has no such line. Both sides are therefore final screens.
  EXPECT_EQ(CellLines(typed.out), CellLines(full.out));
}

TEST(DumpPaint, AScrolledScreenIsTheScreenOfAFullPaint) {
  TRun scrolled = RunDump("--cols 20 --rows 3 --ret --eof --scroll 1 " + kFixture);
  ASSERT_EQ(scrolled.status, 0) << scrolled.err;
  // One row up is 16 pixels, with no sideways movement. This shows that the screen was moved,
  // which the cell comparison below could not tell from a whole repaint.
  EXPECT_NE(scrolled.out.find("\nscroll\t0\t-16\t"), std::string::npos);
  TRun full = RunDump("--cols 20 --rows 3 --ret --eof --top 1,0 " + kFixture);
  ASSERT_EQ(full.status, 0) << full.err;
  EXPECT_EQ(CellLines(scrolled.out), CellLines(full.out));
}

TEST(DumpPaint, BadInputIsOneLineOnStderrAndStatus2) {
  // The last two cases are a file that does not exist and a command line with no file at all.
  const std::string cases[] = {
      "--cols 0 " + kFixture,
      "--rows 201 " + kFixture,
      "--bogus " + kFixture,
      "--select 1,2 " + kFixture,
      "--color int=red " + kFixture,
      "--color nothing=FF0000 " + kFixture,
      "'" + kDir + "fixtures/missing.txt'",
      "",
  };
  for (const std::string& args : cases) {
    SCOPED_TRACE(args);
    TRun run = RunDump(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Has to stop the test here: for an empty string find gives npos and size() - 1 wraps to the
    // same value, so the next check would pass.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
    EXPECT_EQ(run.err.rfind("tarn-dump: paint: ", 0), 0u) << run.err;
  }
}

}  // namespace
