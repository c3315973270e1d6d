// Wrapping and the cell walk at the longest line a document holds
// (kMaxLineBytes = 2^31 - 1 bytes), where an int cell number or position
// would overflow. The line is a view of zero pages mapped without reserving
// memory, so it costs no memory and no file; only the few pages written
// (tabs, double-byte characters) are real.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "editor/model/text_limits.h"
#include "editor/model/wrap.h"
#include "editor/text/cell_map.h"

namespace tarn {
namespace {

// Size NUL bytes; Tail is copied over the last bytes.
class TZeroLine {
 public:
  explicit TZeroLine(size_t Size, std::string_view Tail = {}) : FSize(Size) {
    void* p = mmap(nullptr, Size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return;
    FData = static_cast<char*>(p);
    if (!Tail.empty()) std::memcpy(FData + Size - Tail.size(), Tail.data(), Tail.size());
  }
  ~TZeroLine() {
    if (FData) munmap(FData, FSize);
  }
  TZeroLine(const TZeroLine&) = delete;
  TZeroLine& operator=(const TZeroLine&) = delete;
  bool Ok() const { return FData != nullptr; }
  std::string_view View() const { return {FData, FSize}; }

 private:
  char* FData = nullptr;
  size_t FSize;
};

constexpr size_t kLine = static_cast<size_t>(kMaxLineBytes);

TWrapSettings Wrapped(int Width) {
  TWrapSettings s;
  s.WordWrap = true;
  s.WrapByte = Width;
  return s;
}

// Rows of a line of Cells cells when every row but the last holds exactly W
// cells (and the line break takes an empty row after a full last row).
int64_t FullRows(int64_t Cells, int W) {
  return Cells / W + 1;
}

// Cells of Zeros single-byte cells followed by Tabs tabs: each tab to the
// next multiple of Tab, and with Wrap > 0 never past a multiple of Wrap.
int64_t CellsWithTabs(int64_t Zeros, size_t Tabs, int Tab, int Wrap) {
  int64_t cells = Zeros;
  for (size_t i = 0; i < Tabs; ++i) {
    int64_t step = Tab - cells % Tab;
    if (Wrap > 0) step = std::min<int64_t>(step, Wrap - cells % Wrap);
    cells += step;
  }
  return cells;
}

TEST(LineLimit, ALineAtTheLimitWrapsIntoTheRightNumberOfRows) {
  // Ending in a double-byte character, so that the end is a second half.
  TZeroLine line(kLine, "\x82\xa0");
  ASSERT_TRUE(line.Ok());
  // The widest rows keep the test quick; any width passed INT_MAX at the
  // last row before cells were 64-bit. 2^31 - 1 is no multiple of 250: the
  // last row is partial.
  EXPECT_EQ(CountRows(line.View(), Wrapped(250)), FullRows(kMaxLineBytes, 250));
}

// 64 Ki tabs at the end take the line past 2^31 cells with or without
// wrapping; the walk reaches the last cell and the sentinel exactly.
TEST(LineLimit, CellsPastTwoToTheThirtyOneAreExact) {
  constexpr size_t kTabs = 65536;
  TZeroLine line(kLine, std::string(kTabs, '\t'));
  ASSERT_TRUE(line.Ok());
  const TCellLayout plain{8, false, 80};
  const int64_t zeros = kMaxLineBytes - kTabs;
  const int64_t cells = CellsWithTabs(zeros, kTabs, 8, 0);
  ASSERT_GT(cells, INT_MAX);

  TCellMapper mapper;
  TLineCells walk;
  walk.Reset(line.View(), mapper, plain);
  EXPECT_EQ(walk.CellCount(), cells);
  walk.MoveTo(cells);
  EXPECT_EQ(walk.Code(), ccTabFill);
  EXPECT_EQ(walk.Pos(), kMaxLineBytes);
  EXPECT_EQ(walk.CurChar(), "\t");
  walk.Next();
  EXPECT_EQ(walk.Code(), ccEnd);
  EXPECT_EQ(walk.Pos(), kMaxLineBytes + 1);
  walk.MoveTo(zeros);  // the last zero byte
  EXPECT_EQ(walk.Code(), ccDelimiter);
  EXPECT_EQ(walk.Pos(), zeros);
  EXPECT_EQ(walk.NextChar(), "\t");

  // Wrapped, a tab never passes a multiple of the width, so every row is
  // full: the rows follow from the wrapped cell count.
  const int64_t wrappedCells = CellsWithTabs(zeros, kTabs, 8, 250);
  ASSERT_GT(wrappedCells, INT_MAX);
  EXPECT_EQ(CountRows(line.View(), Wrapped(250)), FullRows(wrappedCells, 250));
}

// The width of a line, counted byte by byte, past INT_MAX; as a column it
// stops at INT_MAX.
TEST(LineLimit, TheWidthOfAWideLine) {
  constexpr size_t kTabs = size_t{1} << 28;  // 256 Mi tabs, 2 Gi cells
  TZeroLine line(kTabs + 1, std::string(kTabs + 1, '\t'));
  ASSERT_TRUE(line.Ok());
  const TCellLayout plain{8, false, 80};
  EXPECT_EQ(LineCellCount(line.View(), plain), int64_t{8} * (kTabs + 1));
  EXPECT_EQ(DisplayWidth(line.View(), plain), INT_MAX);
}

// The doors' arithmetic at the real limit: a line of 2^31 - 1 bytes fits
// as it is, but as a whole text set with Text it gets a line break and
// passes the limit.
TEST(LineLimit, TheWholeTextAtTheLimit) {
  TZeroLine line(kLine);
  ASSERT_TRUE(line.Ok());
  EXPECT_EQ(NormalizedTextBytes(line.View()), kMaxTextBytes);
  EXPECT_NO_THROW(CheckTextBytes(NormalizedTextBytes(line.View())));
  EXPECT_EQ(SetTextBytes(line.View()), kMaxTextBytes + 2);
  EXPECT_THROW(CheckTextBytes(SetTextBytes(line.View())), ETextTooLarge);
}

}  // namespace
}  // namespace tarn
