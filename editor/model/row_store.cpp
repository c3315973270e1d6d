#include "editor/model/row_store.h"

#include <algorithm>
#include <cstring>

#include "editor/model/text_limits.h"

namespace tarn {

namespace {

constexpr size_t kMaxBytes = 2 * TRowStore::kTargetBytes;
constexpr int kMaxRows = 2 * TRowStore::kTargetRows;

// ---- Fenwick trees (1-based; Tree[i] covers blocks i - lowbit(i) ... i - 1) ----

void TreeAdd(std::vector<int>& Tree, int Block, int Delta) {
  const int n = static_cast<int>(Tree.size()) - 1;
  for (int i = Block + 1; i <= n; i += i & -i) Tree[i] += Delta;
}

int TreeSum(const std::vector<int>& Tree, int Blocks) {
  int sum = 0;
  for (int i = Blocks; i > 0; i -= i & -i) sum += Tree[i];
  return sum;
}

// The block holding item Item (0-based) of the counted items, and the
// items before that block: the number of leading blocks whose counts sum
// to at most Item. Blocks counting nothing are passed over.
std::pair<int, int> TreeFind(const std::vector<int>& Tree, int Item) {
  const int n = static_cast<int>(Tree.size()) - 1;
  int step = 1;
  while (step * 2 <= n) step *= 2;
  int pos = 0;
  int before = 0;
  for (; step > 0; step /= 2) {
    if (pos + step <= n && before + Tree[pos + step] <= Item) {
      pos += step;
      before += Tree[pos];
    }
  }
  return {pos, before};
}

}  // namespace

// Rows for a splice: a range of another store, or N rows of one text with
// attribute word 0 and nil RowData.
class TRowStore::TSource {
 public:
  TSource(const TRowStore& Store, int From, int N) : FStore(&Store), FFrom(From), FN(N) {}
  TSource(std::string_view Text, int N) : FText(Text), FN(N) {}

  int Count() const { return FN; }
  size_t Bytes() const { return FStore ? FStore->ByteCount(FFrom, FN) : FText.size() * FN; }
  template <typename F>
  void ForEach(F&& Fn) const {
    if (FStore) {
      FStore->ForEachRow(FFrom, FN, Fn);
    } else {
      for (int j = 0; j < FN; ++j) Fn(FText, 0u, nullptr);
    }
  }

 private:
  const TRowStore* FStore = nullptr;
  std::string_view FText;
  int FFrom = 0;
  int FN = 0;
};

void* TRowStore::TBlock::FindData(int I) const {
  auto it =
      std::lower_bound(Data.begin(), Data.end(), static_cast<uint32_t>(I),
                       [](const std::pair<uint32_t, void*>& e, uint32_t r) { return e.first < r; });
  return (it != Data.end() && it->first == static_cast<uint32_t>(I)) ? it->second : nullptr;
}

// ---- lookup ----

void TRowStore::EnsureTrees() const {
  if (FTreesValid) return;
  const int n = BlockCount();
  FRowTree.assign(static_cast<size_t>(n) + 1, 0);
  FLineTree.assign(static_cast<size_t>(n) + 1, 0);
  // Linear build: each node passes its sum on to its parent.
  for (int i = 1; i <= n; ++i) {
    FRowTree[i] += Block(i - 1).Rows();
    FLineTree[i] += Block(i - 1).LineEnds;
    const int parent = i + (i & -i);
    if (parent <= n) {
      FRowTree[parent] += FRowTree[i];
      FLineTree[parent] += FLineTree[i];
    }
  }
  FTreesValid = true;
}

void TRowStore::CountsChanged(int B, int Rows, int Lines) {
  FOffsetsValid = false;  // called after every change of a block's rows
  if (Rows != 0) FHint = -1;
  if (!FTreesValid) return;
  if (Rows != 0) TreeAdd(FRowTree, B, Rows);
  if (Lines != 0) TreeAdd(FLineTree, B, Lines);
}

int TRowStore::RowsBefore(int B) const {
  EnsureTrees();
  return TreeSum(FRowTree, B);
}

int TRowStore::LinesBefore(int B) const {
  EnsureTrees();
  return TreeSum(FLineTree, B);
}

std::pair<int, int> TRowStore::Locate(int Row) const {
  // Rows are mostly read in order: the block of the last lookup, or the
  // one after it, before a search.
  if (FHint >= 0 && FHint < BlockCount()) {
    const int rows = Block(FHint).Rows();
    if (Row >= FHintStart && Row < FHintStart + rows) return {FHint, Row - FHintStart};
    if (Row >= FHintStart + rows && FHint + 1 < BlockCount() &&
        Row < FHintStart + rows + Block(FHint + 1).Rows()) {
      ++FHint;
      FHintStart += rows;
      return {FHint, Row - FHintStart};
    }
  }
  EnsureTrees();
  auto [b, before] = TreeFind(FRowTree, Row);
  FHint = b;
  FHintStart = before;
  return {b, Row - before};
}

std::pair<int, int> TRowStore::LocatePosition(int Row) const {
  if (Row == FCount) {
    int b = BlockCount() - 1;
    return {b, b >= 0 ? Block(b).Rows() : 0};
  }
  return Locate(Row);
}

// ---- row accessors ----

std::string_view TRowStore::Text(int Row) const {
  auto [b, i] = Locate(Row);
  return Block(b).Text(i);
}

uint32_t TRowStore::Attribute(int Row) const {
  auto [b, i] = Locate(Row);
  return Block(b).Attrs[i];
}

void TRowStore::StoreAttribute(TBlock& K, int B, int I, uint32_t Value) {
  uint32_t old = K.Attrs[I];
  if (old == Value) return;
  if (IsLineEnd(old) != IsLineEnd(Value)) {
    int d = IsLineEnd(Value) ? 1 : -1;
    K.LineEnds += d;
    FLineEnds += d;
    CountsChanged(B, 0, d);
  }
  K.States += (HasState(Value) ? 1 : 0) - (HasState(old) ? 1 : 0);
  K.Attrs[I] = Value;
}

void TRowStore::SetAttribute(int Row, uint32_t Value) {
  auto [b, i] = Locate(Row);
  StoreAttribute(Block(b), b, i, Value);
}

void* TRowStore::Data(int Row) const {
  auto [b, i] = Locate(Row);
  return Block(b).DataOf(i);
}

void TRowStore::SetData(int Row, void* Value) {
  auto [b, i] = Locate(Row);
  auto& data = Block(b).Data;
  const uint32_t r = static_cast<uint32_t>(i);
  auto it =
      std::lower_bound(data.begin(), data.end(), r,
                       [](const std::pair<uint32_t, void*>& e, uint32_t x) { return e.first < x; });
  bool present = it != data.end() && it->first == r;
  if (Value) {
    if (present)
      it->second = Value;
    else
      data.insert(it, {r, Value});
  } else if (present) {
    data.erase(it);
  }
}

void TRowStore::CheckTotal(size_t Removed, size_t Added) const {
  // FBytes - Removed never passes the limit; Added may be anything.
  const size_t room = static_cast<size_t>(MaxTextBytes()) - (FBytes - Removed);
  if (Added > room)
    throw ETextTooLarge(static_cast<int64_t>(FBytes - Removed) +
                        static_cast<int64_t>(std::min<size_t>(Added, INT64_MAX / 2)));
}

void TRowStore::SetText(int Row, std::string_view Text) {
  auto [b, i] = Locate(Row);
  TBlock& k = Block(b);
  const uint32_t begin = k.Begin(i);
  const uint32_t oldLength = k.Ends[i] - begin;
  CheckTotal(oldLength, Text.size());
  FBytes += Text.size() - oldLength;  // modulo 2^64, exact once added up
  FOffsetsValid = false;
  // The text may be a view into this block's own bytes.
  std::string copy(Text);
  k.Bytes.replace(begin, oldLength, copy);
  k.Tabs = -1;
  const uint32_t delta = static_cast<uint32_t>(copy.size()) - oldLength;  // modulo 2^32
  for (int j = i; j < k.Rows(); ++j) k.Ends[j] += delta;
  if (k.Bytes.size() > kMaxBytes) Rebalance(b);
}

// ---- building and splicing ----

void TRowStore::Trim(TBlock& K) {
  // Only when much is unused: trimming copies the block.
  auto trim = [](auto& v) {
    if (v.capacity() - v.size() > v.size() / 8 + 16) v.shrink_to_fit();
  };
  trim(K.Bytes);
  trim(K.Ends);
  trim(K.Attrs);
}

void TRowStore::StartBlock(size_t Bytes) {
  int estimate = 16;
  if (!FBlocks.empty()) {
    // A store that fills a second block is being built big: size each new
    // block from the last one so that little needs trimming.
    TBlock& last = *FBlocks.back();
    estimate = std::min(kTargetRows, last.Rows() + last.Rows() / 16 + 8);
    Trim(last);
  }
  FBlocks.push_back(std::make_unique<TBlock>());
  if (FBlocks.size() > 1) {
    TBlock& k = *FBlocks.back();
    k.Bytes.reserve(std::max(Bytes, kTargetBytes));
    k.Ends.reserve(static_cast<size_t>(estimate));
    k.Attrs.reserve(static_cast<size_t>(estimate));
  }
  BlocksChanged();
}

void TRowStore::Append(std::string_view Text, uint32_t Attribute, void* Data) {
  CheckTotal(0, Text.size());
  if (FBlocks.empty() || FBlocks.back()->Rows() >= kTargetRows ||
      FBlocks.back()->Bytes.size() + Text.size() > kTargetBytes)
    StartBlock(Text.size());
  const int b = BlockCount() - 1;
  TBlock& k = Block(b);
  k.Bytes.append(Text);
  k.Tabs = -1;
  FBytes += Text.size();
  k.Ends.push_back(static_cast<uint32_t>(k.Bytes.size()));
  k.Attrs.push_back(Attribute);
  if (Data) k.Data.emplace_back(static_cast<uint32_t>(k.Rows() - 1), Data);
  const int line = IsLineEnd(Attribute) ? 1 : 0;
  k.LineEnds += line;
  FLineEnds += line;
  if (HasState(Attribute)) ++k.States;
  ++FCount;
  CountsChanged(b, 1, line);
}

void TRowStore::SpliceBlock(int B, int Local, int Old, const TSource& Src) {
  TBlock& k = Block(B);
  const int n = Src.Count();
  const uint32_t begin = k.Begin(Local);
  const uint32_t end = k.Begin(Local + Old);
  int lines = 0;
  for (int i = Local; i < Local + Old; ++i) {
    if (IsLineEnd(k.Attrs[i])) --lines;
    if (HasState(k.Attrs[i])) --k.States;
  }

  // Bytes: one move of the block's tail, then the new texts in place.
  const size_t bytes = Src.Bytes();
  k.Bytes.replace(begin, end - begin, bytes, '\0');
  k.Tabs = -1;
  FBytes = FBytes - (end - begin) + bytes;
  const uint32_t delta = static_cast<uint32_t>(bytes) - (end - begin);  // modulo 2^32
  for (int i = Local + Old; i < k.Rows(); ++i) k.Ends[i] += delta;

  if (n != Old) {
    k.Ends.erase(k.Ends.begin() + Local, k.Ends.begin() + Local + Old);
    k.Attrs.erase(k.Attrs.begin() + Local, k.Attrs.begin() + Local + Old);
    k.Ends.insert(k.Ends.begin() + Local, static_cast<size_t>(n), 0u);
    k.Attrs.insert(k.Attrs.begin() + Local, static_cast<size_t>(n), 0u);
  }

  // RowData of the rows after the range moves by n - Old.
  std::vector<std::pair<uint32_t, void*>> data;
  if (!k.Data.empty()) {
    for (auto& e : k.Data) {
      if (static_cast<int>(e.first) < Local)
        data.push_back(e);
      else if (static_cast<int>(e.first) >= Local + Old)
        data.emplace_back(e.first + static_cast<uint32_t>(n - Old), e.second);
    }
  }

  uint32_t at = begin;
  int j = Local;
  bool newData = false;
  Src.ForEach([&](std::string_view text, uint32_t attr, void* d) {
    if (!text.empty()) std::memcpy(k.Bytes.data() + at, text.data(), text.size());
    at += static_cast<uint32_t>(text.size());
    k.Ends[j] = at;
    k.Attrs[j] = attr;
    if (IsLineEnd(attr)) ++lines;
    if (HasState(attr)) ++k.States;
    if (d) {
      data.emplace_back(static_cast<uint32_t>(j), d);
      newData = true;
    }
    ++j;
  });
  if (newData) std::sort(data.begin(), data.end());
  if (!k.Data.empty() || newData) k.Data = std::move(data);

  k.LineEnds += lines;
  FLineEnds += lines;
  FCount += n - Old;
  CountsChanged(B, n - Old, lines);
}

void TRowStore::Replace(int First, int Old, const TRowStore& Source, int From, int N) {
  if (Old == 0 && N == 0) return;
  TSource src(Source, From, N);
  // Refused before anything changes; the splices below cannot pass it.
  CheckTotal(ByteCount(First, Old), src.Bytes());
  if (FBlocks.empty()) StartBlock(src.Bytes());
  auto [b, local] = LocatePosition(First);
  if (local + Old <= Block(b).Rows()) {
    SpliceBlock(b, local, Old, src);
    Rebalance(b);
    return;
  }
  // The range runs into later blocks: cut them away first, then put the
  // new rows at the end of the first block.
  int remaining = Old - (Block(b).Rows() - local);
  SpliceBlock(b, local, Block(b).Rows() - local, TSource(std::string_view(), 0));
  int e = b + 1;
  while (remaining > 0 && remaining >= Block(e).Rows()) {
    remaining -= Block(e).Rows();
    FLineEnds -= Block(e).LineEnds;
    FBytes -= Block(e).Bytes.size();
    FCount -= Block(e).Rows();
    ++e;
  }
  if (e > b + 1) {
    FBlocks.erase(FBlocks.begin() + b + 1, FBlocks.begin() + e);
    BlocksChanged();
  }
  if (remaining > 0) SpliceBlock(b + 1, 0, remaining, TSource(std::string_view(), 0));
  SpliceBlock(b, local, 0, src);
  if (b + 1 < BlockCount()) Rebalance(b + 1);
  Rebalance(b);
}

void TRowStore::MoveIn(int At, TRowStore& Source) {
  if (Source.FCount == 0) return;
  if (Source.BlockCount() == 1 && Source.FBytes <= kTargetBytes) {
    Replace(At, 0, Source, 0, Source.FCount);
    Source.Clear();
    return;
  }
  CheckTotal(0, Source.FBytes);
  if (FBlocks.empty()) {
    Swap(Source);
    return;
  }
  auto [b, local] = LocatePosition(At);
  int at = b;  // where Source's blocks go
  if (local >= Block(b).Rows()) {
    at = b + 1;
  } else if (local > 0) {
    SplitAt(b, local);
    at = b + 1;
  }
  const int moved = Source.BlockCount();
  FBlocks.insert(FBlocks.begin() + at, std::make_move_iterator(Source.FBlocks.begin()),
                 std::make_move_iterator(Source.FBlocks.end()));
  FCount += Source.FCount;
  FLineEnds += Source.FLineEnds;
  FBytes += Source.FBytes;
  Source.FBlocks.clear();
  Source.Clear();
  BlocksChanged();
  // The blocks at the seams may be small.
  Rebalance(at + moved);
  Rebalance(at);
}

void TRowStore::InsertRows(int At, int N, std::string_view Text) {
  if (N <= 0) return;
  if (!Text.empty() && static_cast<size_t>(N) > static_cast<size_t>(MaxTextBytes()) / Text.size())
    throw ETextTooLarge(static_cast<int64_t>(Text.size()) * N);
  CheckTotal(0, Text.size() * static_cast<size_t>(N));
  TSource src(Text, N);
  if (FBlocks.empty()) StartBlock(src.Bytes());
  auto [b, local] = LocatePosition(At);
  SpliceBlock(b, local, 0, src);
  Rebalance(b);
}

void TRowStore::Delete(int First, int N) {
  if (N <= 0) return;
  TRowStore none;
  Replace(First, N, none, 0, 0);
}

void TRowStore::Clear() {
  FBlocks.clear();
  FCount = 0;
  FLineEnds = 0;
  FBytes = 0;
  BlocksChanged();
}

void TRowStore::Swap(TRowStore& Other) noexcept {
  std::swap(*this, Other);
}

// ---- block balance ----

void TRowStore::Rebalance(int B) {
  if (B < 0 || B >= BlockCount()) return;
  TBlock& k = Block(B);
  if (k.Rows() == 0) {
    FBlocks.erase(FBlocks.begin() + B);
    BlocksChanged();
    if (B > 0) TryMerge(B - 1);
    return;
  }
  if (k.Rows() > kMaxRows || (k.Bytes.size() > kMaxBytes && k.Rows() > 1)) {
    Split(B);
    return;
  }
  // Small blocks left by deletions join a neighbour.
  if (TryMerge(B)) return;
  if (B > 0) TryMerge(B - 1);
}

bool TRowStore::TryMerge(int B) {
  if (B + 1 >= BlockCount()) return false;
  TBlock& a = Block(B);
  TBlock& c = Block(B + 1);
  // Blocks join up to the target size; a block down to a quarter of it
  // joins a neighbour up to the largest size, so that edits cannot leave
  // many tiny blocks behind.
  auto small = [](const TBlock& k) {
    return k.Rows() < kTargetRows / 4 && k.Bytes.size() < kTargetBytes / 4;
  };
  const bool either = small(a) || small(c);
  const int rowLimit = either ? kMaxRows : kTargetRows;
  const size_t byteLimit = either ? kMaxBytes : kTargetBytes;
  if (a.Rows() + c.Rows() > rowLimit || a.Bytes.size() + c.Bytes.size() > byteLimit) return false;
  const uint32_t shift = static_cast<uint32_t>(a.Bytes.size());
  const uint32_t rows = static_cast<uint32_t>(a.Rows());
  a.Bytes += c.Bytes;
  a.Tabs = a.Tabs == 0 && c.Tabs == 0 ? 0 : -1;
  for (uint32_t e : c.Ends) a.Ends.push_back(e + shift);
  a.Attrs.insert(a.Attrs.end(), c.Attrs.begin(), c.Attrs.end());
  for (auto& e : c.Data) a.Data.emplace_back(e.first + rows, e.second);
  a.LineEnds += c.LineEnds;
  a.States += c.States;
  FBlocks.erase(FBlocks.begin() + B + 1);
  BlocksChanged();
  return true;
}

void TRowStore::SplitAt(int B, int Local) {
  TBlock& k = Block(B);
  auto tail = std::make_unique<TBlock>();
  const uint32_t base = k.Begin(Local);
  tail->Bytes.assign(k.Bytes, base, std::string::npos);
  tail->Ends.reserve(static_cast<size_t>(k.Rows() - Local));
  for (int r = Local; r < k.Rows(); ++r) tail->Ends.push_back(k.Ends[r] - base);
  tail->Attrs.assign(k.Attrs.begin() + Local, k.Attrs.end());
  for (uint32_t a : tail->Attrs) {
    tail->LineEnds += IsLineEnd(a) ? 1 : 0;
    tail->States += HasState(a) ? 1 : 0;
  }
  const uint32_t first = static_cast<uint32_t>(Local);
  std::vector<std::pair<uint32_t, void*>> head;
  for (auto& e : k.Data) {
    if (e.first >= first)
      tail->Data.emplace_back(e.first - first, e.second);
    else
      head.push_back(e);
  }
  k.Data = std::move(head);
  k.Bytes.resize(base);
  k.Ends.resize(static_cast<size_t>(Local));
  k.Attrs.resize(static_cast<size_t>(Local));
  k.LineEnds -= tail->LineEnds;
  k.States -= tail->States;
  k.Tabs = -1;
  FBlocks.insert(FBlocks.begin() + B + 1, std::move(tail));
  BlocksChanged();
}

void TRowStore::Split(int B) {
  std::unique_ptr<TBlock> whole = std::move(FBlocks[static_cast<size_t>(B)]);
  std::vector<std::unique_ptr<TBlock>> pieces;
  int i = 0;
  while (i < whole->Rows()) {
    // Rows for this piece: up to the targets, at least one.
    int j = i + 1;
    const uint32_t base = whole->Begin(i);
    while (j < whole->Rows() && j - i < kTargetRows && whole->Ends[j] - base <= kTargetBytes) ++j;
    TBlock& p = *pieces.emplace_back(std::make_unique<TBlock>());
    p.Bytes.assign(whole->Bytes, base, whole->Ends[j - 1] - base);
    p.Ends.reserve(static_cast<size_t>(j - i));
    for (int r = i; r < j; ++r) p.Ends.push_back(whole->Ends[r] - base);
    p.Attrs.assign(whole->Attrs.begin() + i, whole->Attrs.begin() + j);
    for (uint32_t a : p.Attrs) {
      p.LineEnds += IsLineEnd(a) ? 1 : 0;
      p.States += HasState(a) ? 1 : 0;
    }
    for (auto& e : whole->Data)
      if (static_cast<int>(e.first) >= i && static_cast<int>(e.first) < j)
        p.Data.emplace_back(e.first - static_cast<uint32_t>(i), e.second);
    i = j;
  }
  FBlocks.erase(FBlocks.begin() + B);
  FBlocks.insert(FBlocks.begin() + B, std::make_move_iterator(pieces.begin()),
                 std::make_move_iterator(pieces.end()));
  BlocksChanged();
}

// ---- sums ----

size_t TRowStore::ByteCount(int First, int N) const {
  if (N <= 0) return 0;
  auto [b, i] = Locate(First);
  size_t total = 0;
  while (N > 0) {
    const TBlock& k = Block(b);
    const int take = std::min(N, k.Rows() - i);
    total += k.Begin(i + take) - k.Begin(i);
    N -= take;
    ++b;
    i = 0;
  }
  return total;
}

void TRowStore::AppendText(int First, int N, std::string& Out) const {
  if (N <= 0) return;
  auto [b0, i0] = Locate(First);
  // The size first, so that the text is written once, without the zero
  // fill a resize would do first.
  size_t size = Out.size();
  {
    int b = b0, i = i0, n = N;
    while (n > 0) {
      const TBlock& k = Block(b);
      const int take = std::min(n, k.Rows() - i);
      size += k.Begin(i + take) - k.Begin(i);
      for (int r = i; r < i + take; ++r)
        size += row_attribute::EndKind(k.Attrs[r]) == ekLineBreak ? 2 : 0;
      n -= take;
      ++b;
      i = 0;
    }
  }
  Out.reserve(size);
  int b = b0, i = i0;
  while (N > 0) {
    const TBlock& k = Block(b);
    const int take = std::min(N, k.Rows() - i);
    // Rows up to a line break lie back to back in the block: one run each.
    uint32_t run = k.Begin(i);
    for (int r = i; r < i + take; ++r) {
      if (row_attribute::EndKind(k.Attrs[r]) != ekLineBreak) continue;
      Out.append(k.Bytes.data() + run, k.Ends[r] - run);
      Out += "\r\n";
      run = k.Ends[r];
    }
    Out.append(k.Bytes.data() + run, k.Begin(i + take) - run);
    N -= take;
    ++b;
    i = 0;
  }
}

void TRowStore::EnsureOffsets() const {
  if (FOffsetsValid) return;
  FOffsets.resize(FBlocks.size() + 1);
  int64_t at = 0;
  for (size_t b = 0; b < FBlocks.size(); ++b) {
    FOffsets[b] = at;
    // A block's rows lie back to back from its buffer's start.
    at += static_cast<int64_t>(FBlocks[b]->Bytes.size()) + 2 * int64_t{FBlocks[b]->LineEnds};
  }
  FOffsets.back() = at;
  FOffsetsValid = true;
}

void TRowStore::SkipByOffset(int& Row, int64_t& Offset) const {
  if (Row < 0 || Row >= FCount) return;
  // Block lengths are never negative, so the blocks passed are those whose
  // offsets up to their end fit: a walk near Row (an edit's caret) looks at
  // a few blocks; a long way goes by the blocks' start offsets instead.
  constexpr int kWalkBlocks = 32;
  auto [b, i] = Locate(Row);
  for (int walked = 0; b + 1 < BlockCount(); ++b, i = 0, ++walked) {
    if (i == 0 && walked >= kWalkBlocks) break;
    const TBlock& k = Block(b);
    int ends = k.LineEnds;
    if (i > 0) {
      ends = 0;
      for (int r = i; r < k.Rows(); ++r) ends += IsLineEnd(k.Attrs[r]) ? 1 : 0;
    }
    const int64_t length = static_cast<int64_t>(k.Ends.back() - k.Begin(i)) + 2 * int64_t{ends};
    if (Offset < length) return;
    Offset -= length;
    Row += k.Rows() - i;
  }
  if (b + 1 >= BlockCount()) return;
  EnsureOffsets();
  // The last block from b on (up to the last block) that starts within
  // Offset: the blocks before it are passed.
  const int64_t start = FOffsets[static_cast<size_t>(b)];
  const auto past =
      std::upper_bound(FOffsets.begin() + b + 1, FOffsets.begin() + BlockCount(), start + Offset);
  const int stop = static_cast<int>(past - FOffsets.begin()) - 1;
  Offset -= FOffsets[static_cast<size_t>(stop)] - start;
  Row += RowsBefore(stop) - RowsBefore(b);
}

int TRowStore::LastRowWithTab(int First, int N) const {
  if (N <= 0) return -1;
  const int end = First + N;  // exclusive
  auto [b, i] = Locate(end - 1);
  int row = end - 1;  // the row at index i of block b
  for (;;) {
    const TBlock& k = Block(b);
    if (k.Tabs < 0) k.Tabs = std::memchr(k.Bytes.data(), '\t', k.Bytes.size()) ? 1 : 0;
    if (k.Tabs > 0) {
      for (int r = i; r >= 0 && row >= First; --r, --row) {
        const std::string_view text = k.Text(r);
        if (!text.empty() && std::memchr(text.data(), '\t', text.size())) return row;
      }
    } else {
      row -= i + 1;
    }
    if (row < First || b == 0) return -1;
    --b;
    i = Block(b).Rows() - 1;
  }
}

size_t TRowStore::AllocatedBytes() const {
  size_t total = FBlocks.capacity() * sizeof(FBlocks[0]) +
                 (FRowTree.capacity() + FLineTree.capacity()) * sizeof(int);
  for (const auto& k : FBlocks) {
    total += sizeof(TBlock);
    // A string's own small buffer is not a heap block.
    if (k->Bytes.capacity() > 15) total += k->Bytes.capacity() + 1;
    total += (k->Ends.capacity() + k->Attrs.capacity()) * sizeof(uint32_t) +
             k->Data.capacity() * sizeof(k->Data[0]);
  }
  return total;
}

// ---- logical lines ----

int TRowStore::LineEndsBefore(int Row) const {
  if (Row <= 0) return 0;
  if (Row >= FCount) return FLineEnds;
  auto [b, i] = Locate(Row);
  const TBlock& k = Block(b);
  const int before = LinesBefore(b);
  if (k.LineEnds == k.Rows()) return before + i;  // no wrapped row in the block
  int n = 0;
  for (int r = 0; r < i; ++r) n += IsLineEnd(k.Attrs[r]) ? 1 : 0;
  return before + n;
}

int TRowStore::RowOfLineEnd(int K) const {
  EnsureTrees();
  auto [b, before] = TreeFind(FLineTree, K);
  const TBlock& k = Block(b);
  const int first = RowsBefore(b);
  int left = K - before;
  if (k.LineEnds == k.Rows()) return first + left;
  for (int r = 0; r < k.Rows(); ++r)
    if (IsLineEnd(k.Attrs[r]) && left-- == 0) return first + r;
  return first + k.Rows() - 1;  // not reached while the counts are exact
}

int TRowStore::NextLineEnd(int Row) const {
  if (Row >= FCount - 1) return FCount - 1;
  int before = LineEndsBefore(Row);
  if (before >= FLineEnds) return FCount - 1;
  return RowOfLineEnd(before);
}

// ---- tokenizer states ----

int TRowStore::LastStateBefore(int Row) const {
  if (Row > FCount) Row = FCount;
  if (Row <= 0) return -1;
  auto [b, i] = LocatePosition(Row);
  // i is the row within block b at which the search starts, exclusive.
  for (;;) {
    const TBlock& k = Block(b);
    if (k.States > 0) {
      for (int r = i - 1; r >= 0; --r)
        if (row_attribute::BracketState(k.Attrs[r]) != -2) return RowsBefore(b) + r;
    }
    if (b == 0) return -1;
    --b;
    i = Block(b).Rows();
  }
}

void TRowStore::ResetStatesFrom(int Row) {
  if (Row < 0) Row = 0;
  if (Row >= FCount) return;
  auto [b, i] = Locate(Row);
  constexpr uint32_t keep = ~0xFFF0u;
  for (; b < BlockCount(); ++b, i = 0) {
    TBlock& k = Block(b);
    if (k.States == 0) continue;
    for (int r = i; r < k.Rows(); ++r) {
      if (HasState(k.Attrs[r])) {
        k.Attrs[r] &= keep;
        --k.States;
      }
    }
  }
}

}  // namespace tarn
