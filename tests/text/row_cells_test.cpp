// The row-cells view: columns and byte indexes of a row with a tab and a
// double-byte character, the caret's steps off right halves and tab fillers,
// and a row's length in character offsets. The position types' rules are
// checked here at compile time, and by the build check that a column passed
// for a byte index does not compile.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "editor/text/row_cells.h"

namespace tarn {
namespace {

static_assert(std::is_constructible_v<TColumn, int>);
static_assert(!std::is_convertible_v<int, TColumn>, "made from an int only explicitly");
static_assert(!std::is_convertible_v<TColumn, int>, "read back only through Value");
static_assert(!std::is_constructible_v<TByteIndex, TColumn>, "no conversion between kinds");
static_assert(!std::is_convertible_v<TColumn, TByteIndex>);
static_assert(!std::is_convertible_v<TDisplayRow, TLogicalLine>);
static_assert(!std::is_convertible_v<TCharOffset, TByteIndex>);
static_assert(TColumn(2) < TColumn(3) && TColumn(4) == TColumn(4));

// "a", a tab to column 4, "あ" (columns 4 and 5), "b": map 1 2 3 3 4 5 1.
const std::string kRow =
    "a\t\x82\xa0"
    "b";
const TCellLayout kTab4{4, false, 80};

class RowCellsTest : public ::testing::Test {
 protected:
  TCellMapper Mapper;
  TRowCells Cells{kRow, ekLineBreak, Mapper, kTab4};
};

TEST_F(RowCellsTest, TheMapAndWidthOfTheRow) {
  EXPECT_EQ(Cells.Map(), "1233451");
  EXPECT_EQ(Cells.Width(), TColumn(7));
  EXPECT_EQ(Cells.Length(), TByteIndex(5));
  EXPECT_EQ(Cells.CodeAt(TColumn(5)), ccRightHalf);
  EXPECT_EQ(Cells.CodeAt(TColumn(7)), 0) << "off the map";
  EXPECT_EQ(Cells.CodeAt(TColumn(-1)), 0);
  // The width needs no map, and agrees with it.
  const TRowCells fresh(kRow, ekLineBreak, Mapper, kTab4);
  EXPECT_EQ(fresh.Width(), TColumn(7));
}

TEST_F(RowCellsTest, ColumnsToCharactersAndIndexes) {
  struct TCase {
    int Col;
    int Start, StartInTab;        // CharStart without / with InTab
    int Right, Left, RightInTab;  // StepOff +1, -1, +1 with InTab
    int Index, CharIndex;         // ToIndex, CharIndex
  };
  const std::vector<TCase> cases = {
      {0, 0, 0, 0, 0, 0, 0, 0},         {1, 1, 1, 1, 1, 1, 1, 1}, {2, 1, 2, 4, 1, 2, 1, 1},
      {3, 1, 3, 4, 1, 3, 1, 1},         {4, 4, 4, 4, 4, 4, 2, 2}, {5, 4, 4, 6, 4, 6, 3, 2},
      {6, 6, 6, 6, 6, 6, 4, 4},         {7, 7, 7, 7, 7, 7, 5, 5}, {9, 9, 9, 9, 9, 9, 7, 5},
      {-1, -1, -1, -1, -1, -1, -1, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Col);
    const TColumn col(c.Col);
    EXPECT_EQ(Cells.CharStart(col, false).Value(), c.Start);
    EXPECT_EQ(Cells.CharStart(col, true).Value(), c.StartInTab);
    EXPECT_EQ(Cells.StepOff(col, +1, false).Value(), c.Right);
    EXPECT_EQ(Cells.StepOff(col, -1, false).Value(), c.Left);
    EXPECT_EQ(Cells.StepOff(col, +1, true).Value(), c.RightInTab);
    EXPECT_EQ(Cells.ToIndex(col).Value(), c.Index) << "not limited to the row";
    EXPECT_EQ(Cells.CharIndex(col).Value(), std::min(c.CharIndex, 5));
  }
}

TEST_F(RowCellsTest, IndexesToColumns) {
  // A second byte gives the column after its character; indexes are
  // limited to the row.
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {2, 4}, {3, 6},
                                                  {4, 6}, {5, 7}, {9, 7}, {-3, 0}};
  for (auto [index, col] : cases)
    EXPECT_EQ(Cells.ToColumn(TByteIndex(index)), TColumn(col)) << index;
}

TEST(RowCells, ALeadByteAtTheEndTakesTwoCells) {
  const TCellMapper mapper;
  const TRowCells cells("x\x82", ekEndOfText, mapper, kTab4);
  EXPECT_EQ(cells.Map(), "145");
  EXPECT_EQ(cells.Width(), TColumn(3));
  EXPECT_EQ(cells.ToColumn(TByteIndex(2)), TColumn(3));
  EXPECT_EQ(cells.CharStart(TColumn(2), false), TColumn(1));
  EXPECT_EQ(cells.CharIndex(TColumn(2)), TByteIndex(1));
}

TEST(RowCells, OffsetLengthCountsTheRowsEnd) {
  const TCellMapper mapper;
  const struct {
    TEndKind End;
    int Length;
  } cases[] = {{ekLineBreak, 5}, {ekWrapped, 3}, {ekEndOfText, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(TRowCells("abc", c.End, mapper, kTab4).OffsetLength(), c.Length) << int(c.End);
    EXPECT_EQ(TRowCells::OffsetLength(3, c.End), c.Length);
  }
  EXPECT_EQ(TRowCells("", ekEndOfText, mapper, kTab4).OffsetLength(), 1);
}

}  // namespace
}  // namespace tarn
