// TEditorGeometry: the editor's sizes in pixels and cells, derived from the
// font, the settings and the window: row and column sizes, the left bar and
// the ruler, the rows and columns that fit and the scroll limits.
//
// Invariants: every figure is 0 until the first SetFont (an editor without
// a window has none); after it VisibleRows >= 1, VisibleCols >= 0 and is 0
// when the columns are 0 wide, LeftbarDigits <= 8, and HorzOffset is the
// pixel offset of the first visible column. Each figure changes only
// through the operation that derives it.
#pragma once

#include <array>

namespace tarn {

class TEditorGeometry {
 public:
  // The widest scrollable text, in columns.
  static constexpr int kMaxCols = 1000;

  int FontHeight() const { return FFontHeight; }
  int ColWidth() const { return FColWidth; }
  const std::array<int, kMaxCols>& CharSpacing() const { return FCharSpacing; }
  int VisibleRows() const { return FVisibleRows; }
  int VisibleCols() const { return FVisibleCols; }
  int MaxTopRow() const { return FMaxTopRow; }
  int MaxCols() const { return FMaxCols; }
  int HorzOffset() const { return FHorzOffset; }
  int LeftbarDigits() const { return FLeftbarDigits; }
  int LeftbarWidth() const { return FLeftbarWidth; }
  int RulerHeight() const { return FRulerHeight; }
  bool HasItalic() const { return FHasItalic; }

  // From the font's metrics and the extra space between characters: a row
  // of text is the font's height with its leading, a column the average
  // character width with that space, every column alike.
  void SetFont(int Height, int ExternalLeading, int AveCharWidth, int CharacterSpace);
  void SetHasItalic(bool Value) { FHasItalic = Value; }
  // The whole rows below TextTop in a window ClientHeight high, less a
  // horizontal scroll bar's height and 5 pixels; at least one.
  void FitRows(int ClientHeight, int TextTop, int RowHeight, int ScrollBarHeight);
  // The whole columns right of TextLeft in a window Width wide, less a
  // vertical scroll bar's width and half a column.
  void FitCols(int Width, int TextLeft, int ScrollBarWidth);
  // The ruler: none when hidden, 11 pixels with its edge line, else 10.
  void SetRuler(bool Visible, bool Edge) { FRulerHeight = !Visible ? 0 : Edge ? 11 : 10; }
  // The left bar's digits: enough for Number, at least MinDigits, at most 8.
  // Returns whether the count changed.
  bool SetLeftbarDigits(int Number, int MinDigits);
  // The left bar's digits as its settings fix them (no numbers shown).
  void SetLeftbarColumns(int Columns) { FLeftbarDigits = Columns; }
  // The left bar's width: its margins, the digits and a 2-pixel edge.
  void SetLeftbarWidth(int LeftMargin, int RightMargin) {
    FLeftbarWidth = LeftMargin + FLeftbarDigits * FColWidth + RightMargin + 2;
  }
  // The scroll limits for RowCount rows: the top row may go down to the
  // last row's showing alone; the top column keeps half a screen of the
  // widest text in view. Returns the top row and column limited to them,
  // and takes the column's pixel offset.
  void LimitScroll(int RowCount, int& TopRow, int& TopCol);
  // The top column after a scroll to Value, limited as LimitScroll does.
  int LimitTopCol(int Value) const;
  // The text moved right by DX pixels.
  void ScrollHorz(int DX) { FHorzOffset -= DX; }

 private:
  int FFontHeight = 0;
  int FColWidth = 0;
  std::array<int, kMaxCols> FCharSpacing{};
  int FVisibleRows = 0;
  int FVisibleCols = 0;
  int FMaxTopRow = 0;
  int FMaxCols = kMaxCols;
  int FHorzOffset = 0;
  int FLeftbarDigits = 0;
  int FLeftbarWidth = 0;
  int FRulerHeight = 0;
  bool FHasItalic = false;
};

}  // namespace tarn
