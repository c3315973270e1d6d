// Positions in a document, each its own type so that one kind cannot be
// passed where another is meant (a column where a byte index is expected
// fails to compile):
//   TDisplayRow   a display row, 0 ... row count;
//   TLogicalLine  a logical line (a run of wrapped rows and the row ending it);
//   TColumn       a display cell in a row (one per single-byte character, two
//                 per double-byte character, a tab up to its tab stop);
//   TByteIndex    a byte position in a row's string;
//   TCharOffset   bytes over the whole text, a line break counting 2, a wrap
//                 point 0 and the end-of-text row its length + 1.
// All count from 0. A position is made from an int and read back as one only
// explicitly, and compares only with its own kind; the conversions between
// kinds are the row-cells view's (column and byte index) and the
// document's (rows, lines and offsets). The editor's published properties
// stay ints and convert at that edge.
#pragma once

#include <compare>

namespace tarn {

template <typename Tag>
class TPosition {
 public:
  constexpr TPosition() = default;
  constexpr explicit TPosition(int Value) : FValue(Value) {}
  constexpr int Value() const { return FValue; }
  friend constexpr auto operator<=>(TPosition, TPosition) = default;

 private:
  int FValue = 0;
};

using TDisplayRow = TPosition<struct TDisplayRowTag>;
using TLogicalLine = TPosition<struct TLogicalLineTag>;
using TColumn = TPosition<struct TColumnTag>;
using TByteIndex = TPosition<struct TByteIndexTag>;
using TCharOffset = TPosition<struct TCharOffsetTag>;

}  // namespace tarn
