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

bool Italic(const TEditorColor& Color) {
  return Color.Style().Contains(fsItalic);
}

}  // namespace

// Relies on a ruler height already stored in FGeometry; a hidden ruler adds nothing, whatever
// height was stored last.
int TEditor::TextTop() const {
  return FMargin->Top() + (FRuler->Visible() ? FGeometry.RulerHeight() : 0);
}

int TEditor::TextLeft() const {
  return FMargin->Left() + (FLeftbar->Visible() ? FGeometry.LeftbarWidth() : 0);
}

// The underline's height is part of every row even while the underline is hidden, so showing it
// never shifts the text.
int TEditor::RowHeight() const {
  return FGeometry.FontHeight() + FMargin->Line() + FMargin->UnderlineHeight;
}

// The order matters: the font's cell size comes first, then the ruler and left bar, and only then
// the rows and columns that fit, because TextTop, TextLeft and RowHeight read what the earlier
// steps stored.
void TEditor::UpdateMetrics() {
  if (!HandleAllocated()) return;
  TCanvas& canvas = Canvas();
  // The metrics are those of the font selected in the canvas, so the editor's font goes in before
  // they are read.
  canvas.Font().Assign(&Font());
  const TTextMetric metric = canvas.TextMetrics();
  FGeometry.SetFont(metric.tmHeight, metric.tmExternalLeading, metric.tmAveCharWidth,
                    FMargin->Character());
  if (FRuler->Visible()) CalcRulerHeight();
  if (FLeftbar->Visible()) {
    CalcLeftbarDigits();
    CalcLeftbarWidth();
  }
  const bool horz = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  const int h = horz ? Platform().GetSystemMetrics(SM_CYHSCROLL) : 0;
  FGeometry.FitRows(Height(), TextTop(), RowHeight(), h);
  CalcVisibleCols();
  const TEditorColors& c = FView->Colors();
  // One italic style anywhere is enough to set the flag; the bracket loop stops at the first it
  // finds.
  bool italic = Font().Italic() || Italic(c.Ank()) || Italic(c.Comment()) || Italic(c.DBCS()) ||
                Italic(c.Int()) || Italic(c.Mail()) || Italic(c.Str()) || Italic(c.Symbol()) ||
                Italic(c.Reserve()) || Italic(c.Url());
  const TEditorBracketCollection& brackets = FView->Brackets();
  for (int i = 0; i < brackets.Count() && !italic; ++i)
    italic = Italic(brackets.Items(i)->ItemColor());
  FGeometry.SetHasItalic(italic);
}

void TEditor::CalcVisibleCols() {
  const bool vert = FScrollBars == ssVertical || FScrollBars == ssBoth;
  // Unlike UpdateMetrics this does not require a window handle, and with no platform installed the
  // bar counts as 0 wide.
  const int w = vert && TPlatform::Installed() ? Platform().GetSystemMetrics(SM_CXVSCROLL) : 0;
  FGeometry.FitCols(Width(), TextLeft(), w);
}

// Sizes the number column for the largest number it must show. With 100 unwrapped rows, a final
// line break and numbering from one, n goes from 99 to 100 to 101.
bool TEditor::CalcLeftbarDigits() {
  if (!HandleAllocated() || !FLeftbar->Visible() || !FLeftbar->ShowNumber()) {
    FGeometry.SetLeftbarColumns(FLeftbar->Column());
    return false;
  }
  const int last = RowCount() - 1;
  // Counting by line gives all the wrapped rows of one line a single number, so n can be well
  // below the row index.
  int n = FLeftbar->ShowNumberMode() == nmLine ? LineIndexOfRow(last) : last;
  if (RowEnd(last) != ekEndOfText) ++n;  // the empty place after a final line break
  if (!FLeftbar->ZeroBase()) ++n;
  return FGeometry.SetLeftbarDigits(n, FLeftbar->Column());
}

void TEditor::CalcLeftbarWidth() {
  FGeometry.SetLeftbarWidth(FLeftbar->LeftMargin(), FLeftbar->RightMargin());
}

void TEditor::CalcRulerHeight() {
  FGeometry.SetRuler(FRuler->Visible(), FRuler->Edge());
}

void TEditor::UpdateScrollBars() {
  if (!HandleAllocated()) return;
  FGeometry.LimitScroll(RowCount(), FTopRow, FTopCol);
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
    TScrollInfo info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // Windows hides a bar whose page covers its whole range. With 30 visible rows and a MaxTopRow
    // of 5, nMax is 30, which makes 31 positions against a page of 30, so the bar stays.
    info.nMax = std::max(FGeometry.VisibleRows(), FGeometry.MaxTopRow());
    info.nPage = static_cast<unsigned>(FGeometry.VisibleRows());
    info.nPos = FTopRow;
    SetScrollInfo(SB_VERT, info, true);
  }
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) {
    TScrollInfo info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = FGeometry.VisibleCols() / 2 + kMaxCols;
    info.nPage = static_cast<unsigned>(FGeometry.VisibleCols());
    info.nPos = FTopCol;
    SetScrollInfo(SB_HORZ, info, true);
  }
}

// The bars take their page sizes from the visible rows and columns, so the metrics must be
// refreshed before them.
void TEditor::ResizeView() {
  UpdateMetrics();
  UpdateScrollBars();
  Invalidate();
}

}  // namespace tarn
