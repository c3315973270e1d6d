// TEditor: the selection's state machine, its range and rectangle in both
// modes, the box column rule, the rows an edit leaves of it, and the
// highlight's repaint.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"

namespace tarn {

// Limited to the row's text, while FCol may stand right of it: on a row of 3 bytes a caret at
// column 10 gives index 3.
int TEditor::CaretIndex() const {
  return std::min(static_cast<int>(RowString(FRow).size()), ColToIndex(FRow, FCol));
}

// Only places the anchor at the caret. Nothing counts as selected until UpdateSelection runs after
// a caret move. With no rows no anchor is placed, and a later UpdateSelection does nothing.
void TEditor::StartSelection() {
  if (Selected()) CancelSelection();
  if (RowCount() == 0) return;
  FSelection.PlaceAnchor();
  FSel.AnchorRow = FRow;
  FSel.AnchorIndex = CaretIndex();
  // A box anchor may stand right of its row's text; a normal one is pulled back to the row's end.
  FSel.AnchorCol = SelectionMode() == smBox ? FCol : std::min(FCol, RowWidth(FRow));
  FSel.StartRow = FSel.EndRow = FRow;
  FSel.StartIndex = FSel.EndIndex = FSel.AnchorIndex;
  FSel.Rect = {FRow, FRow, FSel.AnchorCol, FSel.AnchorCol};
  FSel.Painted = FSel.Rect;
}

// Call it after the caret has moved: the range is worked out from the anchor and the caret's
// present place.
void TEditor::UpdateSelection() {
  switch (FSelection.Phase()) {
    case TSelectionPhase::None:
      return;
    case TSelectionPhase::AnchorPlaced:
      // Hidden only on the step from anchor to selection, and noted in UnderlineHidden. Hides
      // nest, so hiding again at each later move would leave the count above zero after the single
      // Show in EndSelection.
      HideUnderline();
      FSel.UnderlineHidden = true;
      FSelection.Select();
      break;
    case TSelectionPhase::Selected:
      break;
  }
  ComputeSelection();
  DoSelectionChange(true);
}

void TEditor::ComputeSelection() {
  const int r = FRow, col = FCol, c = CaretIndex();
  const bool anchorAbove = FSel.AnchorRow < r;
  FSel.StartRow = std::min(FSel.AnchorRow, r);
  FSel.EndRow = std::max(FSel.AnchorRow, r);
  if (FSel.AnchorRow == r) {
    FSel.StartIndex = std::min(FSel.AnchorIndex, c);
    // EndIndex is the last selected byte, not the one after it. Anchor 2 and caret 5 give 2 to 4;
    // anchor and caret both at 2 give 2 to 1, the empty selection.
    FSel.EndIndex = std::max(FSel.AnchorIndex, c) - 1;
  } else if (anchorAbove) {
    FSel.StartIndex = FSel.AnchorIndex;
    FSel.EndIndex = c - 1;
  } else {
    FSel.StartIndex = c;
    FSel.EndIndex = FSel.AnchorIndex - 1;
  }
  // Top and Bottom are both inside the rectangle, while Right is the column after the last one.
  // For a normal selection over several rows Left belongs to the top row and Right to the bottom
  // row, so Left may be the larger: from row 3, column 10 to row 5, column 4 they are 10 and 4.
  TSelectionRect rect{FSel.StartRow, FSel.EndRow, 0, 0};
  if (SelectionMode() == smBox) {
    // Not clipped: the box may reach right of short rows.
    rect.Left = std::min(FSel.AnchorCol, col);
    rect.Right = std::max(FSel.AnchorCol, col);
  } else if (FSel.AnchorRow == r) {
    const int width = RowWidth(r);
    rect.Left = std::min(std::min(FSel.AnchorCol, col), width);
    rect.Right = std::min(std::max(FSel.AnchorCol, col), width);
  } else {
    const int anchorEnd = std::min(FSel.AnchorCol, RowWidth(FSel.AnchorRow));
    const int caretEnd = std::min(col, RowWidth(r));
    rect.Left = anchorAbove ? anchorEnd : caretEnd;
    rect.Right = anchorAbove ? caretEnd : anchorEnd;
  }
  FSel.Rect = rect;
  if (Showing()) {
    // Every visible row of the old and the new rectangle whose highlight may
    // differ is painted again.
    auto caret = CaretHidden(*this);
    const TSelectionRect& old = FSel.Painted;
    const int top = std::max(FTopRow, std::min(old.Top, rect.Top));
    const int bottom =
        std::min(FTopRow + FGeometry.VisibleRows(), std::max(old.Bottom, rect.Bottom));
    for (int row = top; row <= bottom; ++row) {
      const bool inOld = row >= old.Top && row <= old.Bottom;
      const bool inNew = row >= rect.Top && row <= rect.Bottom;
      // A middle row of a normal selection on both stays wholly selected.
      const bool unchanged = SelectionMode() == smNormal && inOld && inNew && row != old.Top &&
                             row != old.Bottom && row != rect.Top && row != rect.Bottom;
      // If a normal selection grows from rows 2-6 to rows 2-8, rows 3 to 5 are skipped and rows 2,
      // 6, 7 and 8 are painted. In box mode no row is skipped, as a moved column changes them all.
      if ((inOld || inNew) && !unchanged) InvalidateRowText(row);
    }
  }
  // Must follow the loop, since old refers to this field.
  FSel.Painted = rect;
}

// Ends the state without repainting or firing an event; CancelSelection adds both. It also drops
// an anchor that never became a selection. Clearing UnderlineHidden makes a second call harmless
// to the hide count.
void TEditor::EndSelection() {
  FSelection.Cancel();
  if (FSel.UnderlineHidden) {
    FSel.UnderlineHidden = false;
    ShowUnderline();
  }
}

void TEditor::CancelSelection() {
  // Without a window handle the selection stays as it is; EndSelection still ends it.
  if (!Selected() || !HandleAllocated()) return;
  const TSelectionRect rect = FSel.Rect;
  EndSelection();
  if (!rect.Empty()) {
    for (int row = std::max(rect.Top, FTopRow);
         row <= std::min(rect.Bottom, FTopRow + FGeometry.VisibleRows()); ++row)
      InvalidateRowText(row);
    Update();
  }
  // The remembered caret column belonged to the selecting moves.
  FCaretState.Forget();
  DoSelectionChange(false);
}

// The parameter hides the method Selected() here. UpdateSelection passes true after each
// computation, even if the range came out the same.
void TEditor::DoSelectionChange(bool Selected) {
  if (OnSelectionChange) OnSelectionChange(this, Selected);
}

void TEditor::SetSelectionMode(TSelectionMode Value) {
  if (Value == SelectionMode() || FSelection.Dragging()) return;
  // Set before ComputeSelection, which reads the mode to choose between the box and the normal
  // rectangle.
  FSelection.SetMode(Value);
  if (Selected()) {
    // A normal-mode anchor column is limited to its row; a box's is not.
    if (Value == smNormal) FSel.AnchorCol = std::min(FSel.AnchorCol, RowWidth(FSel.AnchorRow));
    ComputeSelection();
    if (Value == smBox) SetCursor(FCaret->Cursors().DefaultCursor);
    // ComputeSelection skips middle rows by the new mode alone, but their highlight differs
    // between a box and a normal selection, so everything is painted again.
    Invalidate();
  }
  Fire(OnSelectionModeChange, this);
}

// Turns the columns from Left up to but not including Right into the byte indices First to Last,
// both included. An empty span has Last below First, and First is then still the place to insert
// at.
void TEditor::BoxSpan(int ARow, int Left, int Right, int& First, int& Last) const {
  const std::string map = CellMap(ARow);
  // Zero outside the map ends the tab loops at the row's end, so columns right of a short row are
  // accepted.
  auto code = [&map](int c) {
    return c >= 0 && c < static_cast<int>(map.size()) ? map[static_cast<size_t>(c)] : '\0';
  };
  // A character belongs to the box when its first cell does.
  int c = Left;
  if (code(c) == ccRightHalf) ++c;
  while (code(c) == ccTabFill) ++c;
  // In a row of A, a double-byte character and B, columns 2 to 4 start on the right half, so First
  // moves on to B at index 3.
  First = ColToIndex(ARow, c);
  c = Right - 1;
  if (c < Left) {
    Last = First - 1;
    return;
  }
  const bool wideStart = code(c) == ccLeftHalf;
  // Steps back to the tab's first cell. For a box inside a tab, say columns 2 to 5 of one filling
  // 0 to 7, First is 1 and Last is 0: the tab is left out.
  if (!wideStart)
    while (code(c) == ccTabFill) --c;
  // A box ending on a left half takes the second byte too, so no character is split.
  Last = ColToIndex(ARow, c) + (wideStart ? 1 : 0);
}

std::vector<TRemainderRow> TEditor::RemainderRows() const {
  std::vector<TRemainderRow> rows;
  if (!Selected()) return rows;
  if (SelectionMode() == smBox) {
    for (int r = FSel.Rect.Top; r <= FSel.Rect.Bottom; ++r) {
      const std::string text = RowString(r);
      const int size = static_cast<int>(text.size());
      int first = 0, last = 0;
      BoxSpan(r, FSel.Rect.Left, FSel.Rect.Right, first, last);
      const int cut = std::min(first, size);
      // Never before cut, so an empty span removes nothing. A 4-byte row and a box at columns 10
      // to 14 give cut 4 and resume 4, while Insert stays 10 and InsertBox pads up to it with
      // spaces.
      const int resume = std::clamp(last + 1, cut, size);
      rows.push_back(
          {text.substr(0, static_cast<size_t>(cut)) + text.substr(static_cast<size_t>(resume)),
           RowEnd(r), first});
    }
    return rows;
  }
  const std::string start = RowString(FSel.StartRow);
  const std::string end = RowString(FSel.EndRow);
  const size_t head = std::min(start.size(), static_cast<size_t>(FSel.StartIndex));
  // One is added before the cast because EndIndex is -1 when the selection ends at the start of a
  // row.
  const size_t tail = std::min(end.size(), static_cast<size_t>(FSel.EndIndex + 1));
  // The joined row takes the line end of the last row, as the breaks between the two are part of
  // the selection.
  rows.push_back({start.substr(0, head) + end.substr(tail), RowEnd(FSel.EndRow), FSel.StartIndex});
  return rows;
}

std::string TEditor::SelText() const {
  if (!Selected()) return {};
  if (SelectionMode() == smBox) {
    std::string text;
    for (int r = FSel.Rect.Top; r <= FSel.Rect.Bottom; ++r) {
      const std::string row = RowString(r);
      const int size = static_cast<int>(row.size());
      int first = 0, last = 0;
      BoxSpan(r, FSel.Rect.Left, FSel.Rect.Right, first, last);
      const int from = std::min(first, size), to = std::min(last + 1, size);
      if (to > from) text.append(row, static_cast<size_t>(from), static_cast<size_t>(to - from));
      // Rows too short for the box still give an empty line, so the text has one line for each row
      // of the box.
      text += "\r\n";
    }
    return text;
  }
  if (FSel.StartRow == FSel.EndRow) {
    const std::string row = RowString(FSel.StartRow);
    const size_t from = std::min(row.size(), static_cast<size_t>(FSel.StartIndex));
    const size_t to = std::min(row.size(), static_cast<size_t>(FSel.EndIndex + 1));
    return to > from ? row.substr(from, to - from) : std::string();
  }
  std::string text;
  const int count = RowCount();
  for (int r = FSel.StartRow; r < FSel.EndRow; ++r) {
    const std::string row = RowString(r);
    if (r == FSel.StartRow)
      text += row.substr(std::min(row.size(), static_cast<size_t>(FSel.StartIndex)));
    else
      text += row;
    // A line break, or the end of the text, closes a line; wrapped rows join.
    if (RowEnd(r) == ekLineBreak || r == count - 1) text += "\r\n";
  }
  const std::string end = RowString(FSel.EndRow);
  text += end.substr(0, std::min(end.size(), static_cast<size_t>(FSel.EndIndex + 1)));
  return text;
}

// Must agree with the size of SelText, including its CR LF pairs.
int TEditor::SelLength() const {
  // Counted from the rows' lengths: menus, edit messages and the search ask
  // for it often, and a whole text selected must not be copied to count it.
  if (!Selected()) return 0;
  const auto rowSize = [this](int r) {
    return r >= 0 && r < RowCount() ? static_cast<int64_t>(FRows->RowText(r).size()) : 0;
  };
  int64_t length = 0;
  if (SelectionMode() == smBox) {
    for (int r = FSel.Rect.Top; r <= FSel.Rect.Bottom; ++r) {
      const int64_t size = rowSize(r);
      int first = 0, last = 0;
      BoxSpan(r, FSel.Rect.Left, FSel.Rect.Right, first, last);
      const int64_t from = std::min<int64_t>(first, size), to = std::min<int64_t>(last + 1, size);
      length += std::max<int64_t>(0, to - from) + 2;
    }
    return static_cast<int>(length);
  }
  const int64_t startSize = rowSize(FSel.StartRow);
  const int64_t head = std::min<int64_t>(startSize, FSel.StartIndex);
  const int64_t tail = std::min<int64_t>(rowSize(FSel.EndRow), int64_t{FSel.EndIndex} + 1);
  if (FSel.StartRow == FSel.EndRow) return static_cast<int>(std::max<int64_t>(0, tail - head));
  // The rows between, with their line breaks; a selection reaching past the
  // last row (which closes the text with CR LF too) is counted from its text.
  if (FSel.EndRow >= RowCount()) return static_cast<int>(SelText().size());
  const int count = RowCount();
  length = startSize - head;
  if (RowEnd(FSel.StartRow) == ekLineBreak || FSel.StartRow == count - 1) length += 2;
  // With rows abcd, ef and ghi, each ending in a line break, a selection from index 1 of the first
  // to index 1 of the last counts 3 + 2, then 4 for the middle row, then 2: 11 bytes.
  length += FRows->OffsetOfRows(TDisplayRow(FSel.StartRow + 1), TDisplayRow(FSel.EndRow)).Value();
  return static_cast<int>(length + tail);
}

bool TEditor::IsInSelection(int ARow, int ACol) const {
  if (!Selected() || ARow < FSel.Rect.Top || ARow > FSel.Rect.Bottom) return false;
  if (ARow == FSel.Rect.Top && ACol < FSel.Rect.Left) return false;
  // With Right at 4, column 3 is the last one inside on the bottom row.
  if (ARow == FSel.Rect.Bottom && ACol >= FSel.Rect.Right) return false;
  return true;
}

}  // namespace tarn
