// TEditor: the geometry derived from the font and the settings (row and
// column sizes, the left bar and the ruler, the rows and columns that fit).
#include <algorithm>
#include <string>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {
namespace {

// Turns the font, margins, bars and window size into row and column sizes and the counts that fit.
// UpdateMetrics measures the font first, then sizes the ruler and left bar, because TextTop and
// TextLeft feed the counts of visible rows and columns. UpdateScrollBars reads those counts, so it
// has to run after UpdateMetrics, as ResizeView does.
int DecimalDigits(int N) {
  return static_cast<int>(std::to_string(N).size());
}

bool Italic(const TEditorColor& Color) {
  return Color.Style().Contains(fsItalic);
}

}  // namespace

int TEditor::TextTop() const {
  return FMargin->Top() + (FRuler->Visible() ? FRulerHeight : 0);
}

// FLeftbarWidth keeps its last value while the bar is hidden, so the visibility test is what takes
// it out of the layout.
int TEditor::TextLeft() const {
  return FMargin->Left() + (FLeftbar->Visible() ? FLeftbarWidth : 0);
}

int TEditor::RowHeight() const {
  return FFontHeight + FMargin->Line() + FMargin->UnderlineHeight;
}

void TEditor::UpdateMetrics() {
  // Measuring needs a window's canvas; until then the old values stand, and CreateWnd calls this
  // again.
  if (!HandleAllocated()) return;
  TCanvas& canvas = Canvas();
  canvas.Font().Assign(&Font());
  const TTextMetric metric = canvas.TextMetrics();
  FFontHeight = metric.tmHeight + metric.tmExternalLeading;
  FColWidth = metric.tmAveCharWidth + FMargin->Character();
  FCharSpacing.fill(FColWidth);
  if (FRuler->Visible()) CalcRulerHeight();
  if (FLeftbar->Visible()) {
    CalcLeftbarDigits();
    CalcLeftbarWidth();
  }
  const bool horz = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  const int h = horz ? Platform().GetSystemMetrics(SM_CYHSCROLL) : 0;
  // A font without height must not divide by zero.
  FVisibleRows = std::max(1, (Height() - TextTop() - 5 - h) / std::max(1, RowHeight()));
  CalcVisibleCols();
  const TEditorColors& c = FView->Colors();
  FHasItalic = Font().Italic() || Italic(c.Ank()) || Italic(c.Comment()) || Italic(c.DBCS()) ||
               Italic(c.Int()) || Italic(c.Mail()) || Italic(c.Str()) || Italic(c.Symbol()) ||
               Italic(c.Reserve()) || Italic(c.Url());
  const TEditorBracketCollection& brackets = FView->Brackets();
  for (int i = 0; i < brackets.Count() && !FHasItalic; ++i)
    FHasItalic = Italic(brackets.Items(i)->ItemColor());
}

void TEditor::CalcVisibleCols() {
  const bool vert = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const int w = vert && TPlatform::Installed() ? Platform().GetSystemMetrics(SM_CXVSCROLL) : 0;
  // Whole columns only, and none for a window narrower than the margins.
  FVisibleCols =
      FColWidth > 0 ? std::max(0, (Width() - TextLeft() - FColWidth / 2 - w) / FColWidth) : 0;
}

bool TEditor::CalcLeftbarDigits() {
  const int old = FLeftbarDigits;
  if (!HandleAllocated() || !FLeftbar->Visible() || !FLeftbar->ShowNumber()) {
    // Without numbers to show, the configured column count is used and no change is reported.
    FLeftbarDigits = FLeftbar->Column();
    return false;
  }
  const int last = RowCount() - 1;
  int n = FLeftbar->ShowNumberMode() == nmLine ? LineIndexOfRow(last) : last;
  if (RowEnd(last) != ekEndOfText) ++n;  // the empty place after a final line break
  if (!FLeftbar->ZeroBase()) ++n;
  // An empty zero-based text arrives here as -1, whose minus sign would count as a digit.
  n = std::max(0, n);
  // The true result tells RowsChanged to recompute the bar's width. A highest number of 1000 needs
  // four digits, or more if Column asks for more, up to eight.
  FLeftbarDigits = std::min(8, std::max(FLeftbar->Column(), DecimalDigits(n)));
  return FLeftbarDigits != old;
}

void TEditor::CalcLeftbarWidth() {
  FLeftbarWidth = FLeftbar->LeftMargin() + FLeftbarDigits * FColWidth + FLeftbar->RightMargin() + 2;
}

void TEditor::CalcRulerHeight() {
  FRulerHeight = !FRuler->Visible() ? 0 : FRuler->Edge() ? 11 : 10;
}

void TEditor::UpdateScrollBars() {
  if (!HandleAllocated()) return;
  FMaxTopRow = std::max(0, RowCount() + FVisibleRows - 2);
  FTopRow = std::min(FTopRow, FMaxTopRow);
  FMaxCols = kMaxCols;
  FTopCol = std::min(FTopCol, kMaxCols - FVisibleCols / 2);
  // Computed after the clamp, so that the pixel offset matches the final FTopCol.
  FHorzOffset = FTopCol * FColWidth;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
    TScrollInfo info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // A bar stops at nMax - nPage + 1: 100 rows with 20 visible give 118 - 20 + 1 = 99, the last
    // row at the top. The lower bound keeps the range longer than the page for a short text, so
    // the bar isn't hidden.
    info.nMax = std::max(FVisibleRows, FMaxTopRow);
    info.nPage = static_cast<unsigned>(FVisibleRows);
    info.nPos = FTopRow;
    SetScrollInfo(SB_VERT, info, true);
  }
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) {
    TScrollInfo info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = FVisibleCols / 2 + kMaxCols;
    info.nPage = static_cast<unsigned>(FVisibleCols);
    info.nPos = FTopCol;
    SetScrollInfo(SB_HORZ, info, true);
  }
}

void TEditor::ResizeView() {
  UpdateMetrics();
  UpdateScrollBars();
  Invalidate();
}

}  // namespace tarn
