/*
 * Turns font metrics and window sizes into cell counts and scroll limits, in a set order: FitCols
 * divides by the column width SetFont stores, and the scroll limits read the counts FitRows and
 * FitCols leave.
 */
#include "editor/control/view/geometry.h"

#include <algorithm>
#include <string>

namespace tarn {

void TEditorGeometry::SetFont(int Height, int ExternalLeading, int AveCharWidth,
                              int CharacterSpace) {
  FFontHeight = Height + ExternalLeading;
  FColWidth = AveCharWidth + CharacterSpace;
  FCharSpacing.fill(FColWidth);
}

void TEditorGeometry::FitRows(int ClientHeight, int TextTop, int RowHeight, int ScrollBarHeight) {
  // A font without height must not divide by zero.
  FVisibleRows =
      std::max(1, (ClientHeight - TextTop - 5 - ScrollBarHeight) / std::max(1, RowHeight));
}

void TEditorGeometry::FitCols(int Width, int TextLeft, int ScrollBarWidth) {
  // Whole columns only, and none for a window narrower than the margins.
  FVisibleCols = FColWidth > 0
                     ? std::max(0, (Width - TextLeft - FColWidth / 2 - ScrollBarWidth) / FColWidth)
                     : 0;
}

bool TEditorGeometry::SetLeftbarDigits(int Number, int MinDigits) {
  const int old = FLeftbarDigits;
  const int digits = static_cast<int>(std::to_string(std::max(0, Number)).size());
  // The cap is applied last and so beats MinDigits: 1234 with a minimum of 3 gives 4 digits, a
  // minimum of 9 gives 8.
  FLeftbarDigits = std::min(8, std::max(MinDigits, digits));
  return FLeftbarDigits != old;
}

void TEditorGeometry::LimitScroll(int RowCount, int& TopRow, int& TopCol) {
  FMaxTopRow = std::max(0, RowCount + FVisibleRows - 2);
  TopRow = std::min(TopRow, FMaxTopRow);
  FMaxCols = kMaxCols;
  // With 80 visible columns the top column stops at 1000 - 40 = 960.
  TopCol = std::min(TopCol, kMaxCols - FVisibleCols / 2);
  FHorzOffset = TopCol * FColWidth;
}

// Leaves FHorzOffset alone: SetTopCol passes the pixel difference to ScrollText, which applies it
// through ScrollHorz.
int TEditorGeometry::LimitTopCol(int Value) const {
  return std::max(0, std::min(Value, FMaxCols - FVisibleCols / 2));
}

}  // namespace tarn
