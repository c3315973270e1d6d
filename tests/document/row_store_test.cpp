// The chunked row storage against a plain vector of rows: random splices
// that cross block boundaries, and after each one every row, every count
// and every line-index and state query compared with a linear answer.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/model/row_store.h"

namespace tarn {
namespace {

struct TRefRow {
  std::string Text;
  uint32_t Attr;
  void* Data;
};

class TRowStoreModel {
 public:
  TRowStore Store;
  std::vector<TRefRow> Ref;

  void Check(std::mt19937& Rng) {
    ASSERT_EQ(Store.Count(), static_cast<int>(Ref.size()));
    size_t bytes = 0;
    int lineEnds = 0;
    for (size_t i = 0; i < Ref.size(); ++i) {
      const int r = static_cast<int>(i);
      ASSERT_EQ(Store.Text(r), Ref[i].Text) << r;
      ASSERT_EQ(Store.Attribute(r), Ref[i].Attr) << r;
      ASSERT_EQ(Store.Data(r), Ref[i].Data) << r;
      bytes += Ref[i].Text.size();
      if (IsLineEnd(i)) ++lineEnds;
    }
    ASSERT_EQ(Store.TotalBytes(), bytes);
    ASSERT_EQ(Store.LineEnds(), lineEnds);
    // A sample of positions for the queries that scan.
    std::uniform_int_distribution<int> row(0, static_cast<int>(Ref.size()));
    for (int k = 0; k < 40; ++k) {
      const int r = row(Rng);
      ASSERT_EQ(Store.LineEndsBefore(r), LinearLineEndsBefore(r)) << r;
      ASSERT_EQ(Store.LastStateBefore(r), LinearLastStateBefore(r)) << r;
      if (r < static_cast<int>(Ref.size())) {
        ASSERT_EQ(Store.NextLineEnd(r), LinearNextLineEnd(r)) << r;
      }
      const int n = std::uniform_int_distribution<int>(0, static_cast<int>(Ref.size()) - r)(Rng);
      size_t sum = 0;
      for (int j = r; j < r + n; ++j) sum += Ref[j].Text.size();
      ASSERT_EQ(Store.ByteCount(r, n), sum);
    }
    if (lineEnds > 0) {
      std::uniform_int_distribution<int> line(0, lineEnds - 1);
      for (int k = 0; k < 20; ++k) {
        const int l = line(Rng);
        ASSERT_EQ(Store.RowOfLineEnd(l), LinearRowOfLineEnd(l)) << l;
      }
    }
  }

  bool IsLineEnd(size_t I) const { return (Ref[I].Attr & 0xF) != ekWrapped; }
  int LinearLineEndsBefore(int R) const {
    int n = 0;
    for (int i = 0; i < R; ++i) n += IsLineEnd(static_cast<size_t>(i)) ? 1 : 0;
    return n;
  }
  int LinearLastStateBefore(int R) const {
    for (int i = R - 1; i >= 0; --i)
      if (row_attribute::BracketState(Ref[i].Attr) != -2) return i;
    return -1;
  }
  int LinearNextLineEnd(int R) const {
    for (int i = R; i < static_cast<int>(Ref.size()); ++i)
      if (IsLineEnd(static_cast<size_t>(i))) return i;
    return static_cast<int>(Ref.size()) - 1;
  }
  int LinearRowOfLineEnd(int K) const {
    for (size_t i = 0; i < Ref.size(); ++i)
      if (IsLineEnd(i) && K-- == 0) return static_cast<int>(i);
    return -1;
  }
};

std::string RandomText(std::mt19937& Rng, int MaxLength) {
  std::uniform_int_distribution<int> length(0, MaxLength);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string s(static_cast<size_t>(length(Rng)), '\0');
  for (char& c : s) c = static_cast<char>(byte(Rng));
  return s;
}

uint32_t RandomAttr(std::mt19937& Rng) {
  std::uniform_int_distribution<int> kind(0, 2), bracket(-2, 13), resume(0, 30), coin(0, 3);
  uint32_t a = row_attribute::WithEndKind(0, static_cast<TEndKind>(kind(Rng)));
  if (coin(Rng) == 0)
    a = row_attribute::WithResumeKind(row_attribute::WithBracketState(a, bracket(Rng)),
                                      resume(Rng));
  return a;
}

// Splices of every size (up to several blocks) anywhere in the store,
// texts long enough to fill blocks by bytes as well as by rows.
TEST(RowStore, RandomSplicesAgreeWithAVector) {
  std::mt19937 rng(7117);
  TRowStoreModel m;
  static int data[4];
  for (int step = 0; step < 300; ++step) {
    const int n = static_cast<int>(m.Ref.size());
    std::uniform_int_distribution<int> op(0, 9);
    const int o = op(rng);
    if (o <= 4 || n == 0) {
      // Replace a range by rows of a scratch store.
      const int first = std::uniform_int_distribution<int>(0, n)(rng);
      const int old =
          std::uniform_int_distribution<int>(0, std::min(n - first, o == 0 ? 5000 : 40))(rng);
      const int count = std::uniform_int_distribution<int>(0, o == 1 ? 3000 : 30)(rng);
      TRowStore scratch;
      std::vector<TRefRow> rows;
      for (int i = 0; i < count; ++i) {
        TRefRow r{RandomText(rng, step % 7 == 0 ? 400 : 60), RandomAttr(rng),
                  std::uniform_int_distribution<int>(0, 9)(rng) == 0 ? &data[i % 4] : nullptr};
        scratch.Append(r.Text, r.Attr, r.Data);
        rows.push_back(r);
      }
      m.Store.Replace(first, old, scratch, 0, count);
      m.Ref.erase(m.Ref.begin() + first, m.Ref.begin() + first + old);
      m.Ref.insert(m.Ref.begin() + first, rows.begin(), rows.end());
    } else if (o == 5) {
      const int at = std::uniform_int_distribution<int>(0, n)(rng);
      const int count = std::uniform_int_distribution<int>(1, 50)(rng);
      m.Store.InsertRows(at, count, "ins");
      m.Ref.insert(m.Ref.begin() + at, static_cast<size_t>(count), TRefRow{"ins", 0, nullptr});
    } else if (o == 6) {
      const int r = std::uniform_int_distribution<int>(0, n - 1)(rng);
      // Now and then big enough to push its block over the largest size.
      std::string t = RandomText(rng, step % 4 == 0 ? 70000 : 300);
      m.Store.SetText(r, t);
      m.Ref[r].Text = t;
    } else if (o == 7) {
      for (int k = 0; k < 20; ++k) {
        const int r = std::uniform_int_distribution<int>(0, n - 1)(rng);
        const uint32_t a = RandomAttr(rng);
        m.Store.SetAttribute(r, a);
        m.Ref[r].Attr = a;
        void* d = k % 3 == 0 ? &data[k % 4] : nullptr;
        m.Store.SetData(r, d);
        m.Ref[r].Data = d;
      }
    } else if (o == 8) {
      const int r = std::uniform_int_distribution<int>(0, n)(rng);
      m.Store.ResetStatesFrom(r);
      for (int i = r; i < n; ++i) m.Ref[i].Attr &= 0xFu;
    } else {
      const int first = std::uniform_int_distribution<int>(0, n - 1)(rng);
      const int count = std::uniform_int_distribution<int>(1, n - first)(rng);
      m.Store.Delete(first, count);
      m.Ref.erase(m.Ref.begin() + first, m.Ref.begin() + first + count);
    }
    m.Check(rng);
    if (HasFatalFailure()) {
      ADD_FAILURE() << "at step " << step;
      return;
    }
  }
}

// A million short rows appended and then removed in one range from the
// middle; the rows around it are intact.
TEST(RowStore, LargeRangesAcrossManyBlocks) {
  TRowStore s;
  const int n = 1000000;
  for (int i = 0; i < n; ++i) s.Append(std::to_string(i), i % 3 == 0 ? ekWrapped : ekLineBreak);
  EXPECT_EQ(s.LineEnds(), n - (n + 2) / 3);
  TRowStore none;
  s.Replace(1000, n - 2000, none, 0, 0);
  ASSERT_EQ(s.Count(), 2000);
  EXPECT_EQ(s.Text(999), "999");
  EXPECT_EQ(s.Text(1000), std::to_string(n - 1000));
  EXPECT_EQ(s.Text(1999), std::to_string(n - 1));
  EXPECT_EQ(s.LineEndsBefore(2000), s.LineEnds());
}

// Built by appending, a row costs its text and little more; the bound is
// what lets a 100 MB file load in about 110 MB.
TEST(RowStore, AppendedRowsCostAboutEightBytesEach) {
  for (size_t length : {0u, 10u, 67u, 500u}) {
    TRowStore s;
    const std::string row(length, 'r');
    const int n = 200000;
    for (int i = 0; i < n; ++i) s.Append(row, ekLineBreak);
    const double text = static_cast<double>(length) * n;
    const double held = static_cast<double>(s.AllocatedBytes());
    EXPECT_LE(held, text * 1.06 + n * 10.0) << "rows of " << length << " bytes";
    EXPECT_GE(held, text + n * 8.0) << "rows of " << length << " bytes";
  }
}

// A row grown past the block size splits its block; every row is still
// found where it was.
TEST(RowStore, GrowingARowSplitsItsBlock) {
  TRowStore s;
  const int n = 3000;
  for (int i = 0; i < n; ++i)
    s.Append("row" + std::to_string(i) + std::string(25, '.'), ekLineBreak);
  ASSERT_EQ(s.Text(2999).substr(0, 7), "row2999");  // the lookups are up to date
  const std::string big(50000, 'B');
  s.SetText(500, big);
  s.SetText(1500, big);
  ASSERT_EQ(s.Count(), n);
  for (int i = 0; i < n; ++i) {
    if (i == 500 || i == 1500) {
      ASSERT_EQ(s.Text(i), big) << i;
    } else {
      ASSERT_EQ(s.Text(i), "row" + std::to_string(i) + std::string(25, '.')) << i;
    }
  }
  size_t total = 2 * big.size();
  for (int i = 0; i < n; ++i)
    if (i != 500 && i != 1500) total += 3 + std::to_string(i).size() + 25;
  EXPECT_EQ(s.TotalBytes(), total);
}

TEST(RowStore, DrainVisitsEveryRowOnceInOrderAndEmptiesTheStore) {
  TRowStore s;
  for (int i = 0; i < 50000; ++i) s.Append(std::to_string(i), static_cast<uint32_t>(i & 0xF3));
  int next = 0;
  bool inOrder = true;
  s.Drain([&](std::string_view text, uint32_t attr, void*) {
    inOrder = inOrder && text == std::to_string(next) && attr == static_cast<uint32_t>(next & 0xF3);
    ++next;
  });
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(next, 50000);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.LineEnds(), 0);
  s.Append("again", 0);
  EXPECT_EQ(s.Text(0), "again");
}

}  // namespace
}  // namespace tarn
