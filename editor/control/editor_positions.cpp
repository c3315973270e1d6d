// TEditor: rows, columns, byte indexes and character offsets, and the
// conversions between them and client points.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "editor/text/row_cells.h"

namespace tarn {

// Converts between display rows, columns, byte indexes, offsets and client points. Most column
// questions go through CellsOf, which asks the document for a row's cells using this editor's tab
// width, so editors sharing a document can differ in columns. Row RowCount() is a valid caret
// place after a final line break, though it has no text.
TCellLayout TEditor::CellLayout() const {
  return FRows->CellLayout(FCaret->TabSpaceCount());
}

TRowCells TEditor::CellsOf(int ARow) const {
  return FRows->RowCells(TDisplayRow(ARow), FCellMapper, FCaret->TabSpaceCount());
}

std::string TEditor::RowString(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return {};
  return std::string(FRows->RowText(ARow));
}

TEndKind TEditor::RowEnd(int ARow) const {
  // CalcLeftbarDigits relies on this answer for an empty text, where it asks about row -1.
  if (ARow < 0 || ARow >= RowCount()) return ekEndOfText;
  return FRows->EndKind(ARow);
}

std::string TEditor::ExpandedRow(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return {};
  return ExpandTabs(FRows->RowText(ARow), CellLayout());
}

int TEditor::RowWidth(int ARow) const {
  return CellsOf(ARow).Width().Value();
}

std::string TEditor::CellMap(int ARow) const {
  return CellsOf(ARow).Map();
}

int TEditor::ColToIndex(int ARow, int ACol) const {
  return CellsOf(ARow).ToIndex(TColumn(ACol)).Value();
}

int TEditor::IndexToCol(int ARow, int AIndex) const {
  return CellsOf(ARow).ToColumn(TByteIndex(AIndex)).Value();
}

int TEditor::OffsetFromRow(int AFrom, int ARow, int ACol) const {
  const TCharOffset rows = FRows->OffsetOfRows(TDisplayRow(AFrom), TDisplayRow(ARow));
  return rows.Value() + ColToIndex(ARow, ACol);
}

int TEditor::GetTextLen() const {
  return FRows->TextLength().Value();
}

int TEditor::LineIndexOfRow(int ARow) const {
  if (!FRows->WordWrap()) return ARow;
  int line = FRows->LineIndexOfRow(ARow);
  // The document counts the end-of-text row as ending a line; only rows
  // with a line break do here.
  const int count = RowCount();
  if (ARow >= count && count > 0 && FRows->EndKind(count - 1) == ekEndOfText) --line;
  return line;
}

int TEditor::CharIndexInLine(int ARow, int ACol) const {
  if (ARow < 0 || ACol < 0 || ARow > RowCount()) return -1;
  int index = CellsOf(ARow).CharIndex(TColumn(ACol)).Value();
  if (ARow < RowCount()) {
    const int first = FRows->FirstRowOfLine(ARow);
    // Adds the bytes of the line's earlier rows. For row 6 of a line starting at row 4, rows 4 and
    // 5 are summed; at 40 bytes each, index 3 becomes 83.
    index += static_cast<int>(FRows->Store().ByteCount(first, ARow - first));
  }
  return index;
}

void TEditor::PosToRowCol(int X, int Y, bool Rounding, int& ACol, int& ARow) const {
  const int width = std::max(1, FGeometry.ColWidth());
  // Rounding goes to the nearest column edge: with 8-pixel columns, 4 pixels into the text gives
  // column 0 and 5 gives column 1.
  if (Rounding)
    ACol = std::max(0, (X - TextLeft() + FGeometry.ColWidth() / 2 - 1) / width + FTopCol);
  else
    ACol = std::max(0, (X - TextLeft()) / width + FTopCol);
  // Not clamped to the text: the caller has to check the row, as PosToIndex does.
  ARow = (Y - TextTop()) / std::max(1, RowHeight()) + FTopRow;
}

bool TEditor::PosToIndex(int X, int Y, int& ARow, int& AIndex) const {
  ARow = -1;
  AIndex = -1;
  if (RowCount() == 0 || FGeometry.ColWidth() == 0 || X < TextLeft() || Y < TextTop()) return false;
  int col = 0, row = 0;
  PosToRowCol(X, Y, true, col, row);
  if (row < 0 || row > RowCount()) return false;
  // Set before the column test, so a point beyond the row's end returns false with a valid ARow
  // and AIndex still -1.
  ARow = row;
  const TRowCells cells = CellsOf(row);
  if (col >= static_cast<int>(cells.Map().size())) return false;
  AIndex = cells.CharIndex(TColumn(col)).Value();
  return true;
}

}  // namespace tarn
