// Chunked storage of display rows: the texts, attribute words and RowData
// pointers of a row list, grouped in blocks of consecutive rows.
//
// Invariants:
//   - no block is empty; each block keeps its rows' bytes back to back in one
//     buffer, one end offset and one attribute word per row, and RowData only
//     for the rows whose pointer is not nil (nothing in the program sets it);
//   - each block counts its line-ending rows (end kind not ekWrapped) and its
//     rows with tokenizer state bits set, exactly, after every operation;
//   - blocks hold about kTargetBytes of text or kTargetRows rows, never more
//     than twice that unless one row alone is larger.
//   - the rows hold at most kMaxTextBytes (text_limits.h) of text: a change
//     past it is refused with ETextTooLarge before anything changes. So no
//     block holds more than 2^31 - 1 bytes and its 32-bit end offsets are
//     exact; 64-bit offsets would make every row cost 12 bytes instead of 8
//     for texts the editor's 32-bit positions could not address anyway.
// So a one-row edit moves at most one block's bytes, whatever the size of
// the document, and a row costs 8 bytes besides its text. Rows and logical
// lines are found through Fenwick trees over the blocks' counts: a lookup
// and a count change each cost O(log blocks); adding or removing a block
// (rare: a block splits after about kTargetBytes of growth) rebuilds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/model/row_attribute.h"

namespace tarn {

class TRowStore {
 public:
  static constexpr size_t kTargetBytes = 32 * 1024;
  static constexpr int kTargetRows = 1024;

  TRowStore() = default;
  TRowStore(const TRowStore&) = delete;
  TRowStore& operator=(const TRowStore&) = delete;
  TRowStore(TRowStore&&) noexcept = default;
  TRowStore& operator=(TRowStore&&) noexcept = default;

  int Count() const { return FCount; }

  // Row accessors; Row must be in 0 ... Count - 1 (callers check). A text
  // view stays valid until the store next changes.
  std::string_view Text(int Row) const;
  uint32_t Attribute(int Row) const;
  void SetAttribute(int Row, uint32_t Value);
  void* Data(int Row) const;
  void SetData(int Row, void* Value);
  // Replaces the text only, keeping the attribute word and RowData.
  void SetText(int Row, std::string_view Text);

  // Appends one row; the way to build a large store fast.
  void Append(std::string_view Text, uint32_t Attribute, void* Data = nullptr);
  // Replaces rows First ... First + Old - 1 by copies of rows From ...
  // From + N - 1 of Source (another store). First may be Count (append).
  void Replace(int First, int Old, const TRowStore& Source, int From, int N);
  // Moves all of Source's rows in before row At (At = Count appends) and
  // leaves Source empty. Many rows keep the blocks Source built them in:
  // only the rows after At in At's block are copied, so putting back a
  // large text never holds it twice. A few rows are copied as Replace does.
  void MoveIn(int At, TRowStore& Source);
  // Inserts N rows holding Text, attribute word 0 and nil RowData at At.
  void InsertRows(int At, int N, std::string_view Text = {});
  void Delete(int First, int N);
  void Clear();
  void Swap(TRowStore& Other) noexcept;

  // Calls Fn(text, attribute, data) for rows First ... First + N - 1 in order.
  template <typename F>
  void ForEachRow(int First, int N, F&& Fn) const;
  // Calls Fn(text, attribute, data) for every row in order, freeing each
  // block once its rows have been seen; the store is empty afterwards. Lets
  // a whole-document rebuild hold little more than one copy of the text.
  template <typename F>
  void Drain(F&& Fn);
  // Rewrites the attribute words of rows First ... First + N - 1 with
  // Fn(old word) -> new word.
  template <typename F>
  void MapAttributes(int First, int N, F&& Fn);

  // Total text bytes of rows First ... First + N - 1.
  size_t ByteCount(int First, int N) const;
  // Appends the text of rows First ... First + N - 1 to Out, CR LF after
  // each row whose end kind is ekLineBreak; Out's capacity is grown once.
  void AppendText(int First, int N, std::string& Out) const;
  // Passes whole blocks from Row on while their character offsets (each
  // row's bytes, and 2 for each row that ends a line) fit in Offset,
  // lessening Offset by them; never passes into or over the last block (the
  // end-of-text row counts differently). The fast part of a walk by offset.
  void SkipByOffset(int& Row, int64_t& Offset) const;
  // The last of rows First ... First + N - 1 that holds a tab byte
  // (anywhere, also as a second byte), or -1. Each block remembers whether
  // it holds one until it changes, so asking about a long run of rows again
  // costs a look per block.
  int LastRowWithTab(int First, int N) const;
  size_t TotalBytes() const { return FBytes; }
  // Heap bytes the store holds (buffers at their capacity, block records).
  size_t AllocatedBytes() const;

  // ---- logical lines ----
  // Rows whose end kind is not ekWrapped: before Row (Row may be Count) ...
  int LineEndsBefore(int Row) const;
  // ... and in the whole store.
  int LineEnds() const { return FLineEnds; }
  // The row index of line-ending row K (0-based); requires K < LineEnds().
  int RowOfLineEnd(int K) const;
  // The first row at or after Row that is not ekWrapped, or Count - 1.
  int NextLineEnd(int Row) const;

  // ---- tokenizer states ----
  // The nearest row below Row whose BracketState is not -2, or -1.
  int LastStateBefore(int Row) const;
  // Every row from Row on gets BracketState -2 and ResumeKind 0 (its end
  // kind stays); blocks without state bits are skipped.
  void ResetStatesFrom(int Row);

 private:
  struct TBlock {
    std::string Bytes;
    std::vector<uint32_t> Ends;                    // end offset of each row in Bytes
    std::vector<uint32_t> Attrs;                   // attribute word of each row
    std::vector<std::pair<uint32_t, void*>> Data;  // non-nil RowData, by row
    int LineEnds = 0;                              // rows whose end kind is not ekWrapped
    int States = 0;                                // rows with any of bits 4-15 set
    mutable int Tabs = -1;                         // 1: Bytes hold a tab, 0: none, -1: unknown

    int Rows() const { return static_cast<int>(Attrs.size()); }
    uint32_t Begin(int I) const { return I ? Ends[I - 1] : 0; }
    std::string_view Text(int I) const {
      uint32_t b = Begin(I);
      return std::string_view(Bytes.data() + b, Ends[I] - b);
    }
    // Inline for the common case: rows without RowData, which every walk
    // over all rows asks about.
    void* DataOf(int I) const { return Data.empty() ? nullptr : FindData(I); }
    void* FindData(int I) const;
  };

  // The rows to put into a block by a splice.
  class TSource;

  static bool IsLineEnd(uint32_t A) { return (A & row_attribute::kEndKindMask) != ekWrapped; }
  static bool HasState(uint32_t A) { return (A & row_attribute::kStateMask) != 0; }

  // Block and row within it of Row (0 ... Count - 1).
  std::pair<int, int> Locate(int Row) const;
  // As Locate, but Row = Count gives the end of the last block.
  std::pair<int, int> LocatePosition(int Row) const;

  // Counts of blocks before block B, from Fenwick trees over the blocks'
  // row and line-end counts: a count change is a tree update, a block added
  // or removed rebuilds the trees at the next lookup.
  int RowsBefore(int B) const;
  int LinesBefore(int B) const;
  void EnsureTrees() const;
  // Block B's row and line-end counts changed by these amounts.
  void CountsChanged(int B, int Rows, int Lines);
  // Blocks were added or removed.
  void BlocksChanged() {
    FTreesValid = false;
    FOffsetsValid = false;
    FHint = -1;
  }
  void StoreAttribute(TBlock& K, int Block, int I, uint32_t Value);
  TBlock& Block(int B) { return *FBlocks[static_cast<size_t>(B)]; }
  const TBlock& Block(int B) const { return *FBlocks[static_cast<size_t>(B)]; }
  int BlockCount() const { return static_cast<int>(FBlocks.size()); }

  // Replaces rows Local ... Local + Old - 1 of block B by the rows of Src.
  void SpliceBlock(int B, int Local, int Old, const TSource& Src);
  // Splits an oversized block B and merges small neighbours around it;
  // removes it when empty.
  void Rebalance(int B);
  void Split(int B);
  // Cuts block B before its row Local (0 < Local < rows) into two blocks.
  void SplitAt(int B, int Local);
  bool TryMerge(int B);  // B with B + 1
  void StartBlock(size_t Bytes);
  static void Trim(TBlock& K);
  // Raises ETextTooLarge when the text bytes, less Removed and plus Added,
  // would pass kMaxTextBytes.
  void CheckTotal(size_t Removed, size_t Added) const;

  // Blocks by pointer, so that adding or removing one moves pointers only.
  std::vector<std::unique_ptr<TBlock>> FBlocks;
  int FCount = 0;
  int FLineEnds = 0;
  size_t FBytes = 0;  // text bytes of all rows
  // 1-based Fenwick trees over the blocks' row counts and line-end counts.
  mutable std::vector<int> FRowTree;
  mutable std::vector<int> FLineTree;
  mutable bool FTreesValid = false;
  // The character offset at the start of each block (and one past the
  // last), built when a long walk by offset needs it; any change of a
  // block's bytes or line ends drops it.
  mutable std::vector<int64_t> FOffsets;
  mutable bool FOffsetsValid = false;
  void EnsureOffsets() const;
  // The block of the last lookup and its first row (-1: none).
  mutable int FHint = -1;
  mutable int FHintStart = 0;
};

// ---- templates ----

template <typename F>
void TRowStore::ForEachRow(int First, int N, F&& Fn) const {
  if (N <= 0) return;
  auto [b, i] = Locate(First);
  while (N > 0) {
    const TBlock& k = Block(b);
    for (; i < k.Rows() && N > 0; ++i, --N) Fn(k.Text(i), k.Attrs[i], k.DataOf(i));
    ++b;
    i = 0;
  }
}

template <typename F>
void TRowStore::Drain(F&& Fn) {
  std::vector<std::unique_ptr<TBlock>> blocks = std::move(FBlocks);
  Clear();
  for (std::unique_ptr<TBlock>& k : blocks) {
    for (int i = 0; i < k->Rows(); ++i) Fn(k->Text(i), k->Attrs[i], k->DataOf(i));
    k.reset();
  }
}

template <typename F>
void TRowStore::MapAttributes(int First, int N, F&& Fn) {
  if (N <= 0) return;
  auto [b, i] = Locate(First);
  while (N > 0) {
    TBlock& k = Block(b);
    for (; i < k.Rows() && N > 0; ++i, --N) StoreAttribute(k, b, i, Fn(k.Attrs[i]));
    ++b;
    i = 0;
  }
}

}  // namespace tarn
