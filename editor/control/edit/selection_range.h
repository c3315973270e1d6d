// TSelectionRange: where the selection lies, kept twice: as the range of
// selected characters (rows and byte indexes, which the edits use) and as
// the rectangle of rows and display columns (which painting and box mode
// use), together with the anchor it was made from, the rectangle as last
// painted, and the rows of a whole-row selection from the left margin.
//
// Invariants while a selection is shown: StartRow <= EndRow, TopRow ==
// StartRow, BottomRow == EndRow, LeftCol <= RightCol on one row (and in box
// mode); EndIndex is inclusive and -1 when the selection ends at the start
// of its end row.
#pragma once

#include <string>

#include "editor/text/end_kind.h"

namespace tarn {

struct TSelectionRect {
  int Top = 0;
  int Bottom = 0;
  int Left = 0;   // inclusive
  int Right = 0;  // exclusive
  bool Empty() const { return Top == Bottom && Left == Right; }
  friend bool operator==(const TSelectionRect&, const TSelectionRect&) = default;
};

struct TSelectionRange {
  // The caret when selecting began: its row, its byte index (limited to the
  // row's length) and its column (limited to the row's width in normal mode).
  int AnchorRow = 0;
  int AnchorIndex = 0;
  int AnchorCol = 0;
  // The selected characters.
  int StartRow = 0;
  int EndRow = 0;
  int StartIndex = 0;
  int EndIndex = 0;
  // The highlight, and the highlight as last painted.
  TSelectionRect Rect;
  TSelectionRect Painted;
  // The caret-row underline was hidden when the selection was first shown.
  bool UnderlineHidden = false;
  // Whole-row selection from the left margin.
  int RowSelAnchor = 0;
  int RowSelCurrent = 0;
  bool RowSelOnEndRow = false;
  bool RowSelecting = false;
};

// One row left when the selected part is cut out of it: its text, how it
// ends, and the byte index where new text goes in.
struct TRemainderRow {
  std::string Text;
  TEndKind End = ekEndOfText;
  int Insert = 0;
};

}  // namespace tarn
