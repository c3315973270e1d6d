// TEditor: rows, columns, byte indexes and character offsets, and the
// conversions between them and client points.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"

namespace tarn {
namespace {

// The cell at Col of a cell map, or 0 off its end.
char CellAt(const std::string& Map, int Col) {
  return Col >= 0 && Col < static_cast<int>(Map.size()) ? Map[static_cast<size_t>(Col)] : 0;
}

// Column of the character owning the cell at Col: off a right half, then,
// unless tabs may hold the caret, back over a tab's fillers.
int CharStartCol(const std::string& Map, int Col, bool InTab) {
  if (CellAt(Map, Col) == ccRightHalf) --Col;
  if (!InTab)
    while (Col > 0 && CellAt(Map, Col) == ccTabFill) --Col;
  return Col;
}

int CountFillers(const std::string& Map, int Cells) {
  Cells = std::clamp(Cells, 0, static_cast<int>(Map.size()));
  return static_cast<int>(std::count(Map.begin(), Map.begin() + Cells, ccTabFill));
}

}  // namespace

TCellLayout TEditor::Layout() const {
  TCellLayout layout;
  layout.TabSpaceCount = FCaret->TabSpaceCount();
  layout.WordWrap = FRows->WordWrap();
  layout.WrapByte = FRows->WrapOption().WrapByte();
  return layout;
}

std::string TEditor::RowString(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return {};
  return std::string(FRows->RowText(ARow));
}

TEndKind TEditor::RowEnd(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return ekEndOfText;
  return FRows->EndKind(ARow);
}

std::string TEditor::ExpandedRow(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return {};
  return ExpandTabs(FRows->RowText(ARow), Layout());
}

int TEditor::RowWidth(int ARow) const {
  if (ARow < 0 || ARow >= RowCount()) return 0;
  return DisplayWidth(FRows->RowText(ARow), Layout());
}

std::string TEditor::CellMap(int ARow) const {
  std::string map;
  if (ARow >= 0 && ARow < RowCount()) FCellMapper.Build(FRows->RowText(ARow), Layout(), map);
  return map;
}

int TEditor::ColToIndex(int ARow, int ACol) const {
  return ACol - CountFillers(CellMap(ARow), ACol + 1);
}

int TEditor::IndexToCol(int ARow, int AIndex) const {
  if (ARow < 0 || ARow >= RowCount()) return 0;
  const std::string_view text = FRows->RowText(ARow);
  const size_t n = static_cast<size_t>(std::clamp(AIndex, 0, static_cast<int>(text.size())));
  return DisplayWidth(text.substr(0, n), Layout());
}

int TEditor::OffsetFromRow(int AFrom, int ARow, int ACol) const {
  const int count = RowCount();
  const int first = std::clamp(AFrom, 0, count);
  const int last = std::clamp(ARow, first, count);  // rows first ... last - 1 count whole
  const TRowStore& store = FRows->Store();
  int offset = static_cast<int>(store.ByteCount(first, last - first));
  // Rows that end a line: CR LF, except the end-of-text row, which adds 1.
  const int lineEnds = store.LineEndsBefore(last) - store.LineEndsBefore(first);
  const bool endRow = last == count && last > first && FRows->EndKind(count - 1) == ekEndOfText;
  offset += 2 * (lineEnds - (endRow ? 1 : 0)) + (endRow ? 1 : 0);
  return offset + ColToIndex(ARow, ACol);
}

int TEditor::GetTextLen() const {
  const int count = RowCount();
  if (count == 0) return 0;
  const TRowStore& store = FRows->Store();
  const int breaks = store.LineEnds() - (FRows->EndKind(count - 1) == ekEndOfText ? 1 : 0);
  return static_cast<int>(store.TotalBytes()) + 2 * breaks;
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
  const std::string map = CellMap(ARow);
  const int col = CharStartCol(map, ACol, false);
  const int length = static_cast<int>(RowString(ARow).size());
  int index = std::min(length, col - CountFillers(map, col + 1));
  if (ARow < RowCount()) {
    const int first = FRows->FirstRowOfLine(ARow);
    index += static_cast<int>(FRows->Store().ByteCount(first, ARow - first));
  }
  return index;
}

void TEditor::PosToRowCol(int X, int Y, bool Rounding, int& ACol, int& ARow) const {
  const int width = std::max(1, FColWidth);
  if (Rounding)
    ACol = std::max(0, (X - TextLeft() + FColWidth / 2 - 1) / width + FTopCol);
  else
    ACol = std::max(0, (X - TextLeft()) / width + FTopCol);
  ARow = (Y - TextTop()) / std::max(1, RowHeight()) + FTopRow;
}

bool TEditor::PosToIndex(int X, int Y, int& ARow, int& AIndex) const {
  ARow = -1;
  AIndex = -1;
  if (RowCount() == 0 || FColWidth == 0 || X < TextLeft() || Y < TextTop()) return false;
  int col = 0, row = 0;
  PosToRowCol(X, Y, true, col, row);
  if (row < 0 || row > RowCount()) return false;
  ARow = row;
  const std::string map = CellMap(row);
  if (col >= static_cast<int>(map.size())) return false;
  col = CharStartCol(map, col, false);
  AIndex = std::min(static_cast<int>(RowString(row).size()), col - CountFillers(map, col + 1));
  return true;
}

}  // namespace tarn
