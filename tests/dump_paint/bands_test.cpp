// tarn-dump paint with the ruler and the left bar, run as a program on
// Japanese fixtures: reviewed golden traces of the ruler (gauges 10 and 8,
// with and without its edge, scrolled to column 13, the caret mark), the
// left bar (line numbers over wrapped rows with leading zeros, 120 rows, no
// numbers, no edge), both together with tokens and a stream selection, a
// scroll that repaints two rows and their numbers, and the tokenizer's
// switches; a typed line break that takes the numbers from 999 to 1000;
// repaints after a change that leave the screen of a full paint; then the
// refusals of the options these add.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "paint_runs.h"
#include "tests/support/dump_golden.h"

namespace {

using tarn::test::CellLines;
using tarn::test::TGoldenCase;
using tarn::test::TTextFile;

const std::string kDir = std::string(TARN_SOURCE_DIR) + "/tests/dump_paint/";

std::string Fixture(const char* Name) {
  return "'" + kDir + "fixtures/" + Name + "'";
}

// Distinct colours for the window, the ruler, its mark and the left bar, so
// that each pixel of the top band tells which it is.
const std::string kBands =
    " --color window=EEEEEE --color ruler=000080,C0C0C0 --color ruler-mark=FF0000"
    " --color leftbar=000080,E0E0E0";
// Strings, numbers and double-byte text in colours of their own.
const std::string kTokens =
    " --quote '\"' --color str=008000 --color int=FF0000 --color dbcs=0000FF";

struct TBandCase {
  TGoldenCase Golden;
  const char* Fixture;
};

class DumpPaintBandsTest : public testing::TestWithParam<TBandCase> {};

TEST_P(DumpPaintBandsTest, PrintsTheExpectedTrace) {
  tarn::test::ExpectGoldenRun("paint", kDir, GetParam().Golden, Fixture(GetParam().Fixture));
}

std::string BandCaseName(const testing::TestParamInfo<TBandCase>& Info) {
  return tarn::test::GoldenCaseName(
      testing::TestParamInfo<TGoldenCase>(Info.param.Golden, Info.index));
}

INSTANTIATE_TEST_SUITE_P(
    Traces, DumpPaintBandsTest,
    testing::Values(
        TBandCase{{"ruler", "--cols 24 --rows 3 --ruler --caret 2,7" + kBands, "ruler.txt"},
                  "sample.txt"},
        TBandCase{{"ruler scrolled", "--cols 24 --rows 3 --ruler --top 0,13 --caret 2,20" + kBands,
                   "ruler_scrolled.txt"},
                  "sample.txt"},
        TBandCase{{"ruler gauge 8 without edge",
                   "--cols 20 --rows 2 --ruler --gauge 8 --no-ruler-edge --caret 0,0" + kBands,
                   "ruler_gauge8.txt"},
                  "sample.txt"},
        TBandCase{{"left bar lines",
                   "--cols 24 --rows 9 --wrap 20 --leftbar --line-numbers --digits 3 "
                   "--zero-lead --ret --eof" +
                       kBands + kTokens,
                   "leftbar_lines.txt"},
                  "bands.txt"},
        TBandCase{{"left bar 120 rows",
                   "--cols 12 --rows 6 --top 116,0 --leftbar --zero-lead --eof" + kBands,
                   "leftbar_rows.txt"},
                  "lines120.txt"},
        TBandCase{{"ruler and left bar",
                   "--cols 24 --rows 8 --wrap 20 --ruler --leftbar --zero-base --caret 2,3 "
                   "--select 2,3,4,1 --ret" +
                       kBands + kTokens,
                   "bands.txt"},
                  "bands.txt"},
        TBandCase{{"no numbers and no edges",
                   "--cols 16 --rows 3 --ruler --no-ruler-edge --leftbar --no-numbers "
                   "--no-leftbar-edge" +
                       kBands,
                   "bands_plain.txt"},
                  "bands.txt"},
        TBandCase{
            {"scroll with ruler and left bar",
             "--cols 16 --rows 3 --ruler --leftbar --ret --scroll 1" + kBands, "bands_scroll.txt"},
            "bands.txt"},
        TBandCase{{"tokenizer switches",
                   "--cols 24 --rows 3 --commenter // --hex-prefix 0x --bracket '(' ')' "
                   "--reserve key --url --mail --color bracket0=FF00FF --color comment=008080 "
                   "--color reserve=800000,FFFFFF,b --color url=0000FF --color mail=00A000 "
                   "--color int=FF0000 --color window=EEEEEE",
                   "tokens.txt"},
                  "tokens.txt"}),
    BandCaseName);

// 998 numbered lines: with the empty place after them, 999 rows.
std::string Lines998() {
  std::string text;
  for (int i = 1; i <= 998; ++i) text += std::to_string(i) + "\r\n";
  return text;
}

// A line break typed as --type takes it.
const std::string kTypeBreak = " --type \"$(printf '\\r')\"";

TEST(DumpPaintBands, ALineBreakTypedAt999LinesWidensTheLeftBarByAColumn) {
  // A line break typed into the last line makes the rows 1000.
  const TTextFile file(Lines998());
  ASSERT_TRUE(file.Written());
  const tarn::test::TToolRun run = tarn::test::RunDumpCommand(
      "paint", "--cols 10 --rows 3 --leftbar --digits 3 --top 996,0 --caret 997,1" + kTypeBreak +
                   " " + file.Quoted());
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_NE(run.out.find("\nleftbar\t998\t000000\tC0C0C0\t999\n"), std::string::npos)
      << "three digits before";
  const std::string after = run.out.substr(run.out.find("\nafter\n"));
  // The window's contents move right by one column of 8 pixels.
  EXPECT_NE(after.find("\nscroll\t8\t0\t0,0,"), std::string::npos) << after;
  // The numbers each row shows last, right-aligned in four places.
  std::map<int, std::string> shown;
  std::istringstream in(after);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("leftbar\t", 0) == 0) {
      const int row = std::stoi(line.substr(8));
      shown[row] = line.substr(line.rfind('\t') + 1);
    }
  const std::map<int, std::string> expected = {
      {996, " 997"}, {997, " 998"}, {998, " 999"}, {999, "1000"}};
  EXPECT_EQ(shown, expected);
  // The text drawn before the bar widened moved with it: the screen is that
  // of the edited text painted whole in the same window, where the wider
  // bar leaves room for one column less.
  std::string edited = Lines998();
  edited.insert(edited.rfind("998") + 1, "\r\n");
  const TTextFile editedFile(edited);
  ASSERT_TRUE(editedFile.Written());
  const tarn::test::TToolRun full = tarn::test::RunDumpCommand(
      "paint", "--cols 9 --rows 3 --leftbar --digits 3 --top 996,0 " + editedFile.Quoted());
  ASSERT_EQ(full.status, 0) << full.err;
  ASSERT_NE(full.out.find("\ncell\t997\t0\t000000\tFFFFFF\t-\t39\n"), std::string::npos)
      << full.out;
  EXPECT_EQ(CellLines(run.out), CellLines(full.out));
}

// A change and its repaint with the ruler and the left bar shown, against
// the text as it then is painted whole in the same window.
struct TRepaintCase {
  const char* Name;
  std::string Text;
  std::string Change;  // the options with --type or --scroll
  std::string Edited;  // the text after the change
  std::string Full;    // the options of the whole paint
};

std::string Inserted(std::string Text, size_t At, const std::string& What) {
  return Text.insert(At, What);
}

TEST(DumpPaintBands, ARepaintLeavesTheScreenOfAFullPaint) {
  const std::string bands = tarn::test::ReadWholeFile(kDir + "fixtures/bands.txt");
  const std::string numbered = " --ruler --leftbar --line-numbers --ret" + kBands + kTokens;
  // Row 1 begins with a double-byte character: column 2 is past it.
  const size_t row1col2 = bands.find("\r\n") + 2 + 2;
  const TRepaintCase cases[] = {
      {"typed character", bands, "--cols 16 --rows 4 --caret 1,2 --type x" + numbered,
       Inserted(bands, row1col2, "x"), "--cols 16 --rows 4" + numbered},
      {"scroll", bands, "--cols 16 --rows 3 --scroll 1" + numbered, bands,
       "--cols 16 --rows 3 --top 1,0" + numbered},
      {"left bar widened with leading zeros", Lines998(),
       "--cols 10 --rows 3 --digits 3 --zero-lead --top 996,0 --caret 997,1" + kTypeBreak +
           numbered,
       Inserted(Lines998(), Lines998().rfind("998") + 1, "\r\n"),
       "--cols 9 --rows 3 --digits 3 --zero-lead --top 996,0" + numbered},
  };
  for (const TRepaintCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TTextFile before(c.Text), after(c.Edited);
    ASSERT_TRUE(before.Written() && after.Written());
    const tarn::test::TToolRun changed =
        tarn::test::RunDumpCommand("paint", c.Change + " " + before.Quoted());
    ASSERT_EQ(changed.status, 0) << changed.err;
    ASSERT_NE(changed.out.find("\nafter\n"), std::string::npos);
    const tarn::test::TToolRun full =
        tarn::test::RunDumpCommand("paint", c.Full + " " + after.Quoted());
    ASSERT_EQ(full.status, 0) << full.err;
    const std::vector<std::string> cells = CellLines(full.out);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(CellLines(changed.out), cells);
  }
}

TEST(DumpPaintBands, BadOptionsAreOneLineOnStderrAndStatus2) {
  const std::string file = " " + Fixture("bands.txt");
  std::string fifteen;
  for (int i = 0; i < 15; ++i) fifteen += " --bracket '<' '>'";
  // The file first where an option at the end lacks its values.
  const std::string cases[] = {
      "--gauge 7" + file,
      "--gauge 11" + file,
      "--gauge ten" + file,
      "--digits 0" + file,
      "--digits 9" + file,
      file + " --digits",
      "--color ruler-mark=FF0000,000000" + file,
      "--color leftbar=FF0000,00FF00,b" + file,
      "--color window=FF0000,00FF00" + file,
      "--color ruler=FF00" + file,
      "--color bracket0=FF0000" + file,
      "--bracket '(' ')' --color bracket1=FF0000" + file,
      "--bracket '(' ')' --color bracket-1=FF0000" + file,
      "--color =FF0000" + file,
      file + " --bracket '('",
      file + " --commenter",
      file + " --reserve",
      fifteen + file,
      "--type x --scroll 1" + file,
  };
  for (const std::string& args : cases) {
    SCOPED_TRACE(args);
    const tarn::test::TToolRun run = tarn::test::RunDumpCommand("paint", args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("tarn-dump: paint: ", 0), 0u) << run.err;
  }
}

}  // namespace
