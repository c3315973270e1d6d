// The row storage's bulk moves and block-wise walks against a plain vector
// of rows: MoveIn of many or few rows at the start, inside a block, at a
// block's end and at the end; the last row holding a tab; skipping whole
// blocks by character offset.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/model/row_store.h"

namespace tarn {
namespace {

struct TRow {
  std::string Text;
  uint32_t Attr;
};

class RowStoreMoves : public testing::Test {
 protected:
  std::mt19937 Rng{11};

  int Next(int N) { return static_cast<int>(Rng() % static_cast<uint32_t>(N)); }
  // Rows of 0 ... 60 bytes, now and then a tab, a line end every few rows,
  // some with state bits.
  std::vector<TRow> Rows(int Count) {
    std::vector<TRow> rows;
    for (int i = 0; i < Count; ++i) {
      std::string text(static_cast<size_t>(Next(61)), static_cast<char>('a' + Next(26)));
      if (!text.empty() && Next(300) == 0)
        text[static_cast<size_t>(Next(static_cast<int>(text.size())))] = '\t';
      uint32_t attr = Next(3) == 0 ? ekLineBreak : ekWrapped;
      if (Next(4) == 0) attr |= 0x2350;
      rows.push_back({text, attr});
    }
    return rows;
  }
  static void Fill(TRowStore& Store, const std::vector<TRow>& Rows) {
    for (const TRow& r : Rows) Store.Append(r.Text, r.Attr);
  }
  static void Expect(const TRowStore& Store, const std::vector<TRow>& Ref) {
    ASSERT_EQ(Store.Count(), static_cast<int>(Ref.size()));
    size_t bytes = 0;
    int lineEnds = 0;
    for (size_t i = 0; i < Ref.size(); ++i) {
      const int r = static_cast<int>(i);
      ASSERT_EQ(Store.Text(r), Ref[i].Text) << r;
      ASSERT_EQ(Store.Attribute(r), Ref[i].Attr) << r;
      ASSERT_EQ(Store.LineEndsBefore(r), lineEnds) << r;
      bytes += Ref[i].Text.size();
      if ((Ref[i].Attr & 0xF) != ekWrapped) ++lineEnds;
    }
    ASSERT_EQ(Store.TotalBytes(), bytes);
    ASSERT_EQ(Store.LineEnds(), lineEnds);
    ASSERT_EQ(Store.ByteCount(0, Store.Count()), bytes);
  }
};

TEST_F(RowStoreMoves, MoveInPutsTheRowsWhereReplaceWould) {
  for (int many : {5, 3000, 9000}) {
    for (int place = 0; place < 5; ++place) {
      SCOPED_TRACE(testing::Message() << many << " rows, place " << place);
      std::vector<TRow> ref = Rows(5000);
      TRowStore store;
      Fill(store, ref);
      const int at = place == 0   ? 0
                     : place == 1 ? 1777
                     : place == 2 ? TRowStore::kTargetRows
                     : place == 3 ? 4999
                                  : 5000;
      const std::vector<TRow> moved = Rows(many);
      TRowStore source;
      Fill(source, moved);
      store.MoveIn(at, source);
      EXPECT_EQ(source.Count(), 0);
      EXPECT_EQ(source.TotalBytes(), 0u);
      ref.insert(ref.begin() + at, moved.begin(), moved.end());
      Expect(store, ref);
      // The store goes on working: an edit at the seam, a delete across it.
      store.Delete(std::max(0, at - 3), 7);
      ref.erase(ref.begin() + std::max(0, at - 3), ref.begin() + std::max(0, at - 3) + 7);
      Expect(store, ref);
    }
  }
  TRowStore empty;
  TRowStore source;
  const std::vector<TRow> moved = Rows(4000);
  Fill(source, moved);
  empty.MoveIn(0, source);
  Expect(empty, moved);
}

TEST_F(RowStoreMoves, LastRowWithTabAndTheOffsetSkipMatchALinearWalk) {
  std::vector<TRow> ref = Rows(6000);
  TRowStore store;
  Fill(store, ref);
  for (int k = 0; k < 300; ++k) {
    const int first = Next(6000);
    const int n = Next(6000 - first) + 1;
    int last = -1;
    for (int r = first; r < first + n; ++r)
      if (ref[static_cast<size_t>(r)].Text.find('\t') != std::string::npos) last = r;
    ASSERT_EQ(store.LastRowWithTab(first, n), last) << first << " " << n;
    // An edit now and then changes what the blocks remember.
    if (k % 10 == 0) {
      const int r = Next(6000);
      ref[static_cast<size_t>(r)].Text = Next(2) ? "x\ty" : "xy";
      store.SetText(r, ref[static_cast<size_t>(r)].Text);
    }
  }
  for (int k = 0; k < 300; ++k) {
    int row = Next(6000);
    const int64_t offset = Next(200000);
    int skipRow = row;
    int64_t left = offset;
    store.SkipByOffset(skipRow, left);
    // Walking row by row from the row reached gives what walking from the
    // start did: the skip only passed rows wholly before the offset.
    int64_t walked = 0;
    for (int r = row; r < skipRow; ++r)
      walked += static_cast<int64_t>(ref[static_cast<size_t>(r)].Text.size()) +
                ((ref[static_cast<size_t>(r)].Attr & 0xF) != ekWrapped ? 2 : 0);
    ASSERT_EQ(walked + left, offset);
    ASSERT_GE(left, 0) << "passed the row the offset lands in";
    ASSERT_LT(skipRow, 6000) << "passed into the last block";
  }
}

}  // namespace
}  // namespace tarn
