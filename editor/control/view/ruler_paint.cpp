// TEditor: the ruler on the screen. Painting copies the ruler image from the
// gauge boundary at or left of TopCol, with the numbers of the gauges drawn
// into it from the recoloured glyphs; the caret column shows as a cell-wide
// block copied from the mark image over it.
#include <string>

#include "editor/control/editor.h"
#include "editor/control/view/digit_font.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

// The numbers v, v + Range, ... at x = 1, 1 + Range * ColWidth, ... of
// Image, from the glyphs in Digits. 1000 is the last: no column beyond it
// can be reached, so the rest of the image (but its bottom edge rows)
// becomes Background.
void DrawNumbers(TBitmap& Image, TBitmap& Digits, int First, int Range, int ColWidth, int EdgeRows,
                 TColor Background, int DigitHeight) {
  TCanvas& canvas = Image.Canvas();
  const int gauges = Image.Width() / ColWidth / Range + 1;
  int v = First;
  int x = 1;
  for (int i = 0; i < gauges; ++i) {
    if (v > 999) {
      canvas.Brush().SetColor(Background);
      canvas.FillRect(Rect(x, 0, Image.Width(), Image.Height() - EdgeRows));
    }
    int at = x;
    for (const char c : std::to_string(v)) {
      const int d = c - '0';
      const int w = TDigitFont::WidthOf(d);
      canvas.BitBlt(Bounds(at, 0, w, DigitHeight), Digits, {d * TDigitFont::DigitWidth, 0},
                    SRCCOPY);
      at += w;
    }
    if (v > 999) return;
    v += Range;
    x += Range * ColWidth;
  }
}

// Where the mark of column ACol goes on the screen (Dest) and where it comes
// from in the ruler images (Source); false when it does not show.
bool RulerMarkPlace(const TEditor& Editor, int ACol, TRect& Dest, TPoint& Source) {
  const int t = Editor.TopCol();
  const int cw = Editor.ColWidth();
  const int range = Editor.Ruler().GaugeRange();
  if (!Editor.Showing() || !Editor.Ruler().Visible() || ACol < t ||
      ACol > t + Editor.VisibleCols() || cw <= 0 || range <= 0)
    return false;
  const int d = Editor.TextLeft() + cw * (ACol - t) + 1;
  const int bottom = Editor.RulerHeight() - 1 + (Editor.Ruler().Edge() ? 1 : 0);
  Dest = Rect(d, 0, d + cw - 1, bottom);
  Source = {1 + cw * (ACol - t + t % range), 0};
  return true;
}

// The images hold the numbers of the gauges from the one at or left of
// TopCol; a scroll past a boundary without a paint leaves them behind.
bool NumbersBehind(const TEditorImages& Images, int TopCol, int Range) {
  return Images.NumbersFrom != Range * (TopCol / Range);
}

}  // namespace

void TEditor::DrawRulerNumbers() {
  const int range = FRuler->GaugeRange();
  const int cw = FGeometry.ColWidth();
  if (FImages.Ruler.Empty() || FImages.RulerMark.Empty() || cw <= 0 || range <= 0) return;
  const int first = range * (FTopCol / range);
  const int edgeRows = FRuler->Edge() ? 2 : 1;
  TBitmap& ruler = FImages.Ruler;
  ruler.Canvas().BitBlt(Rect(0, 0, ruler.Width(), ruler.Height()), FImages.RulerGauge, {0, 0},
                        SRCCOPY);
  DrawNumbers(ruler, FImages.RulerDigits, first, range, cw, edgeRows, FRuler->BkColor(),
              FImages.DigitHeight);
  TBitmap& mark = FImages.RulerMark;
  mark.Canvas().Brush().SetColor(FRuler->MarkColor());
  mark.Canvas().FillRect(Rect(0, 0, mark.Width(), mark.Height()));
  DrawNumbers(mark, FImages.RulerMarkDigits, first, range, cw, edgeRows, FRuler->MarkColor(),
              FImages.DigitHeight);
  FImages.NumbersFrom = first;
}

void TEditor::PaintRuler() {
  if (!Showing() || !FRuler->Visible()) return;
  DrawRulerNumbers();
  const int range = FRuler->GaugeRange();
  const int offset = range > 0 ? FGeometry.ColWidth() * (FTopCol % range) : 0;
  Canvas().BitBlt(Rect(TextLeft(), 0, Width(), FGeometry.RulerHeight()), FImages.Ruler, {offset, 0},
                  SRCCOPY);
  DrawRulerMark(FCol);
}

void TEditor::DrawRulerMark(int ACol) {
  TRect dest;
  TPoint source;
  if (!RulerMarkPlace(*this, ACol, dest, source)) return;
  if (NumbersBehind(FImages, FTopCol, FRuler->GaugeRange())) DrawRulerNumbers();
  Canvas().BitBlt(dest, FImages.RulerMark, source, SRCCOPY);
}

void TEditor::EraseRulerMark(int ACol) {
  TRect dest;
  TPoint source;
  if (!RulerMarkPlace(*this, ACol, dest, source)) return;
  if (NumbersBehind(FImages, FTopCol, FRuler->GaugeRange())) DrawRulerNumbers();
  Canvas().BitBlt(dest, FImages.Ruler, source, SRCCOPY);
}

}  // namespace tarn
