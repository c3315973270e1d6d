// The row store's fast part of a walk by character offset, over many blocks
// and after changes: it passes only rows the offset covers, by exactly
// their offsets, however far it goes and whatever changed since the last
// walk.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/model/row_store.h"

namespace tarn {
namespace {

class OffsetSkip : public ::testing::Test {
 protected:
  TRowStore Store;
  std::mt19937 Rng{7};

  uint32_t RandomEnd() { return Rng() % 3 == 0 ? ekWrapped : ekLineBreak; }
  std::string RandomText() { return std::string(Rng() % 60, 'a'); }

  // Row R's offset length: its bytes, and CR LF when it ends a line.
  int64_t Length(int R) const {
    return static_cast<int64_t>(Store.Text(R).size()) +
           (row_attribute::EndKind(Store.Attribute(R)) != ekWrapped ? 2 : 0);
  }

  // From Row by Offset: the skip may stop at any row up to the one the
  // offset falls in, and takes off exactly the rows it passed.
  void CheckSkip(int Row, int64_t Offset) {
    int row = Row;
    int64_t left = Offset;
    Store.SkipByOffset(row, left);
    int64_t passed = 0;
    for (int r = Row; r < row; ++r) passed += Length(r);
    ASSERT_EQ(left, Offset - passed) << Row << " " << Offset;
    ASSERT_GE(row, Row);
    // Not past the row the offset falls in (the last row takes the rest).
    ASSERT_GE(left, 0) << Row << " " << Offset;
    ASSERT_LT(row, Store.Count());
  }

  void CheckMany() {
    const int n = Store.Count();
    int64_t total = 0;
    for (int r = 0; r < n; ++r) total += Length(r);
    for (int k = 0; k < 40; ++k) {
      const int row = static_cast<int>(Rng() % static_cast<uint32_t>(n / 4));
      CheckSkip(row, static_cast<int64_t>(Rng() % static_cast<uint64_t>(total + 100)));
    }
    CheckSkip(0, total);
    CheckSkip(0, total + 50);
    CheckSkip(0, 0);
  }
};

TEST_F(OffsetSkip, LongWalksStopWhereTheOffsetFalls) {
  for (int i = 0; i < 200000; ++i) Store.Append(RandomText(), RandomEnd());
  CheckMany();
}

TEST_F(OffsetSkip, LongWalksSeeEveryKindOfChange) {
  for (int i = 0; i < 200000; ++i) Store.Append(RandomText(), RandomEnd());
  CheckMany();
  // Each change lies in the middle of the text, between the start and the
  // end of most walks, so a stale offset would move the places after it.
  Store.SetText(100000, std::string(5000, 'b'));
  CheckMany();
  const TEndKind end = row_attribute::EndKind(Store.Attribute(100000));
  Store.SetAttribute(100000,
                     row_attribute::WithEndKind(Store.Attribute(100000),
                                                end == ekWrapped ? ekLineBreak : ekWrapped));
  CheckMany();
  Store.InsertRows(100000, 5000, "ccc");
  CheckMany();
  Store.Delete(90000, 70000);
  CheckMany();
  Store.Append(std::string(300, 'd'), ekLineBreak);
  CheckMany();
  TRowStore more;
  for (int i = 0; i < 50000; ++i) more.Append(RandomText(), RandomEnd());
  Store.MoveIn(90000, more);
  CheckMany();
  TRowStore few;
  for (int i = 0; i < 3; ++i) few.Append(std::string(100, 'e'), ekLineBreak);
  Store.Replace(90000, 2, few, 0, 3);
  CheckMany();
}

}  // namespace
}  // namespace tarn
