// TEditor: painting the window: the regions a paint touches (corner, ruler,
// left bar, text rows), the rows below the text, the margins between them,
// and the caret-row underline with its hide counter, the invalidation of a
// row's text and the drawing event. The rows themselves are painted in
// row_painting.cpp, the marks in editor_marks.cpp.
#include <algorithm>
#include <memory>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"
#include "editor/parser/editor_parser.h"
#include "platform/portable/finally.h"

namespace tarn {

int TEditor::UnderlineY(int ARow) {
  const int y = TextTop() + (ARow - FTopRow) * RowHeight() + FGeometry.FontHeight();
  if (y <= TextTop() || y >= ClientHeight()) return -1;
  return y;
}

void TEditor::HideUnderline() {
  if (FCaretState.UnderlineHides.Hide() && FMarks->Underline().Visible() && !Selected())
    EraseUnderline(FRow);
}

void TEditor::ShowUnderline() {
  if (FCaretState.UnderlineHides.Show() && FMarks->Underline().Visible() && !Selected())
    DrawUnderline(FRow);
}

void TEditor::DrawUnderline(int ARow) {
  const int y = UnderlineY(ARow);
  if (y < 0 || !Showing()) return;
  auto caret = CaretHidden(*this);
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(ColorToRGB(FMarks->Underline().Color()));
  canvas.MoveTo(TextLeft(), y);
  canvas.LineTo(ClientWidth(), y);
}

void TEditor::EraseUnderline(int ARow) {
  const int y = UnderlineY(ARow);
  if (y < 0 || !Showing()) return;
  auto caret = CaretHidden(*this);
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(ColorToRGB(Color()));
  canvas.MoveTo(TextLeft(), y);
  canvas.LineTo(ClientWidth(), y);
}

void TEditor::InvalidateRowText(int ARow) {
  if (!HandleAllocated() || ARow < FTopRow || ARow > FTopRow + FGeometry.VisibleRows()) return;
  const int top = TextTop() + (ARow - FTopRow) * RowHeight();
  InvalidateRect(Rect(TextLeft(), top, ClientWidth(), top + FGeometry.FontHeight()), false);
}

void TEditor::DoDrawLine(const TRect& ARect, int X, bool Selected, int ARow,
                         const std::string& Text, int Y) {
  if (OnDrawLine) OnDrawLine(this, Text, X, Y, ARow, ARect, Selected);
}

void TEditor::Paint() {
  PaintText(Canvas().ClipRect());
}

void TEditor::PaintText(const TRect& Clip) {
  if (!HandleAllocated() || !Showing()) return;
  const int T = TextTop();
  const int L = TextLeft();
  const int W = ClientWidth();
  const int H = ClientHeight();
  const int rowHeight = RowHeight();
  const int colWidth = FGeometry.ColWidth();
  // A font without metrics has no rows to paint.
  if (rowHeight <= 0 || colWidth <= 0) return;
  auto hits = [&Clip](const TRect& Region) { return !IntersectRect(Clip, Region).IsEmpty(); };
  const bool ruler = FRuler->Visible();
  const bool leftbar = FLeftbar->Visible();
  const int rulerBottom = ruler ? FGeometry.RulerHeight() : 0;
  const int leftbarRight = leftbar ? FGeometry.LeftbarWidth() : 0;
  const bool cornerHit = hits(Rect(0, 0, L, T));
  const bool rulerHit = ruler && hits(Rect(L, 0, W, rulerBottom));
  const bool leftbarHit = leftbar && hits(Rect(0, T, leftbarRight, H));
  const bool textHit = hits(Rect(L, T, W, H));
  const bool underline = FMarks->Underline().Visible() && FCaretState.UnderlineHides.Count() == 0 &&
                         UnderlineY(FRow) != -1;

  // The clip on the grid: whole columns from the text's left, whole rows.
  TRect clip = Clip;
  clip.Left = std::max(L, L + colWidth * ((clip.Left - L) / colWidth));
  clip.Top = std::max(T, clip.Top);
  clip.Top -= (clip.Top - T) % rowHeight;
  if (clip.Bottom > clip.Top && (clip.Bottom - T) % rowHeight != 0)
    clip.Bottom += rowHeight - (clip.Bottom - T) % rowHeight;
  const int first = (clip.Top - T) / rowHeight + FTopRow;
  const int last = first + std::max(0, clip.Bottom - clip.Top) / rowHeight - 1;
  // The selection's rows reach one pixel lower, over the underline's line.
  const bool selecting = Selected() || FClearingSelection;
  const int rowRectHeight = FGeometry.FontHeight() + (selecting ? FMargin->UnderlineHeight : 0);
  const int x0 = L - FGeometry.HorzOffset();

  {
    auto caret = CaretHidden(*this);
    TCanvas& canvas = Canvas();
    if (cornerHit) canvas.Draw(0, 0, FImages.Corner);
    if (rulerHit) PaintRuler();
    if (leftbarHit) PaintLeftbar(first, last);
    // The margins above and left of the rows are the window's colour.
    canvas.Brush().SetColor(Color());
    const TRect topMargin = Rect(L, rulerBottom, W, T);
    const TRect leftMargin = Rect(leftbarRight, T, L, H);
    if (hits(topMargin)) canvas.FillRect(topMargin);
    if (hits(leftMargin)) canvas.FillRect(leftMargin);

    if (textHit && clip.Left < clip.Right) {
      std::unique_ptr<TEditorParser> parser =
          FRows->ParserClass()->TokenizerClass()->CreateWithEditor("", -1, this);
      FPaintParser = parser.get();
      TFinally unbind([this] {
        FPaintParser = nullptr;
        FCutRow = -1;
      });
      const int count = RowCount();
      TRect rect = Rect(clip.Left, clip.Top, clip.Right, clip.Top + rowRectHeight);
      for (int r = first; r <= last; ++r) {
        if (r < count) {
          bool cut = false;
          const std::string text = PaintedText(r, cut);
          if (Selected())
            PaintRowWithSelection(rect, x0, r, text, rect.Top);
          else
            PaintRow(rect, x0, *parser, r, text, rect.Top);
        } else {
          canvas.Brush().SetColor(Color());
          canvas.FillRect(rect);
          // The end mark after a final line break, or in an empty text.
          if (FMarks->EofMark().Visible() && r == count && (r == 0 || RowEnd(r - 1) != ekEndOfText))
            DrawEofMark(x0, rect.Top);
        }
        // The gap below the row (Margin.Line, the underline's line) is the window's.
        const TRect gap = Rect(rect.Left, rect.Bottom, rect.Right, rect.Top + rowHeight);
        if (!gap.IsEmpty()) {
          canvas.Brush().SetColor(Color());
          canvas.FillRect(gap);
        }
        rect = rect.Offset(0, rowHeight);
      }
    }
  }
  if (underline) DrawUnderline(FRow);
}

}  // namespace tarn
