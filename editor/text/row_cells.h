// TRowCells: one row seen as display cells, for one layout (tab width,
// wrapping, delimiters): the conversions between its columns and byte
// indexes, the character a column stands in, and the row's length in
// character offsets. Every caret rule, position query and offset walk asks
// it instead of reading a cell map itself.
//
// Made once per row and layout and kept while the row is looked at; the cell
// map is built at the first query that needs it. Columns outside the map
// read as no cell (code 0).
#pragma once

#include <string>
#include <string_view>

#include "editor/text/cell_map.h"
#include "editor/text/end_kind.h"
#include "editor/text/positions.h"

namespace tarn {

class TRowCells {
 public:
  // Over Text (which, like Mapper, must outlive the view), a row ending as End.
  TRowCells(std::string_view Text, TEndKind End, const TCellMapper& Mapper,
            const TCellLayout& Layout)
      : FText(Text), FEnd(End), FMapper(&Mapper), FLayout(Layout) {}

  std::string_view Text() const { return FText; }
  TEndKind End() const { return FEnd; }
  TByteIndex Length() const { return TByteIndex(static_cast<int>(FText.size())); }
  // The cell map (cell_map.h).
  const std::string& Map() const;
  // The display width: the map's length.
  TColumn Width() const;
  // The code of the cell at Col, or 0 off the map.
  char CodeAt(TColumn Col) const { return CodeIn(Map(), Col.Value()); }

  // The column of the character owning the cell at Col: off the right half
  // of a double-byte character, then, unless InTab (tabs may hold the
  // caret), back over a tab's filler cells to the tab.
  TColumn CharStart(TColumn Col, bool InTab) const {
    const std::string& map = Map();
    int c = Col.Value();
    if (CodeIn(map, c) == ccRightHalf) --c;
    if (!InTab)
      while (c > 0 && CodeIn(map, c) == ccTabFill) --c;
    return TColumn(c);
  }
  // From Col in Direction (+1 or -1) off a right half and, unless InTab,
  // over a tab's filler cells; Col itself when it is on neither.
  TColumn StepOff(TColumn Col, int Direction, bool InTab) const {
    const std::string& map = Map();
    int c = Col.Value();
    if (CodeIn(map, c) == ccRightHalf) c += Direction;
    if (!InTab)
      while (CodeIn(map, c) == ccTabFill) c += Direction;
    return TColumn(c);
  }

  // Column -> byte index: Col less the filler cells among the first Col + 1
  // (not limited to the row).
  TByteIndex ToIndex(TColumn Col) const;
  // The byte index of the character standing at Col: the start of the
  // character or tab owning the cell, at most the row's length.
  TByteIndex CharIndex(TColumn Col) const;
  // Byte index -> column: the expanded width of the first Index bytes
  // (Index limited to 0 ... Length). An index on a second byte gives the
  // column after its character.
  TColumn ToColumn(TByteIndex Index) const;

  // The row's length in character offsets: its bytes, + 2 for a line
  // break, + 1 as the end-of-text row, + 0 when wrapped.
  int OffsetLength() const { return OffsetLength(FText.size(), FEnd); }
  static int OffsetLength(size_t Bytes, TEndKind End) {
    return static_cast<int>(Bytes) + (End == ekLineBreak ? 2 : End == ekEndOfText ? 1 : 0);
  }

 private:
  static char CodeIn(const std::string& Map, int C) {
    return C >= 0 && C < static_cast<int>(Map.size()) ? Map[static_cast<size_t>(C)] : 0;
  }

  std::string_view FText;
  TEndKind FEnd;
  const TCellMapper* FMapper;
  TCellLayout FLayout;
  mutable std::string FMap;
  mutable bool FBuilt = false;
};

}  // namespace tarn
