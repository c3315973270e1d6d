// TEditor: the ruler's off-screen images, built when the settings, the font
// or the size change: the digit glyphs and their two recoloured copies, the
// ruler's edge strip and the gauge of tick marks that the ruler copies from.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/view/digit_font.h"
#include "editor/control/view/screen_metrics.h"

namespace tarn {
namespace {

void Fill(TBitmap& Image, TColor Color) {
  TCanvas& canvas = Image.Canvas();
  canvas.Brush().SetColor(Color);
  canvas.FillRect(Rect(0, 0, Image.Width(), Image.Height()));
}

TRect Whole(const TBitmap& Image) {
  return Rect(0, 0, Image.Width(), Image.Height());
}

// Target := Glyphs with background Background and ink Ink. The glyph image
// is inverted for the ink step and restored before returning.
void Recolour(TBitmap& Target, TBitmap& Glyphs, TColor Background, TColor Ink) {
  Target.SetMonochrome(false);
  Target.SetSize(Glyphs.Width(), Glyphs.Height());
  if (Target.Empty()) return;
  const TRect all = Whole(Glyphs);
  // Background -> Background, ink -> black.
  TBitmap back;
  back.SetSize(Glyphs.Width(), Glyphs.Height());
  Fill(back, Background);
  back.Canvas().BitBlt(all, Glyphs, {0, 0}, SRCAND);
  Glyphs.Canvas().BitBlt(all, Glyphs, {0, 0}, NOTSRCCOPY);
  // Ink -> Ink, background -> black.
  Fill(Target, Ink);
  Target.Canvas().BitBlt(all, Glyphs, {0, 0}, SRCAND);
  Target.Canvas().BitBlt(all, back, {0, 0}, SRCPAINT);
  Glyphs.Canvas().BitBlt(all, Glyphs, {0, 0}, NOTSRCCOPY);
}

}  // namespace

void TEditor::CreateDigitFont() {
  // An image needs the platform; UpdateRuler makes up for an editor made
  // before it was installed.
  if (!TPlatform::Installed()) return;
  FImages.DigitFont.LoadMonochromeBits(TDigitFont::Width, TDigitFont::Height,
                                       TDigitFont::Bits().data(), TDigitFont::RowBytes);
}

void TEditor::CreateRulerEdge() {
  TBitmap& edge = FImages.RulerEdge;
  edge.SetSize(ScreenWidth(), 2);
  if (edge.Empty()) return;
  TCanvas& canvas = edge.Canvas();
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect(Rect(0, 0, edge.Width(), 1));
  canvas.Brush().SetColor(clGray);
  canvas.FillRect(Rect(0, 1, edge.Width(), 2));
}

void TEditor::CreateRulerDigits() {
  if (FImages.DigitFont.Empty()) CreateDigitFont();
  Recolour(FImages.RulerDigits, FImages.DigitFont, FRuler->BkColor(), FRuler->Color());
  Recolour(FImages.RulerMarkDigits, FImages.DigitFont, FRuler->MarkColor(), FRuler->BkColor());
  FImages.NumbersFrom = -1;
}

void TEditor::SizeRulerImages() {
  if (!HandleAllocated()) return;
  const int width = RulerImageWidth();
  FImages.Ruler.SetSize(width, FGeometry.RulerHeight());
  FImages.RulerMark.SetSize(width, FGeometry.RulerHeight());
  FImages.NumbersFrom = -1;
}

void TEditor::DrawRulerGauge() {
  if (!HandleAllocated()) return;
  if (FImages.RulerEdge.Empty()) CreateRulerEdge();
  TBitmap& gauge = FImages.RulerGauge;
  const int height = FGeometry.RulerHeight();
  const int cw = FGeometry.ColWidth();
  const int range = FRuler->GaugeRange();
  gauge.SetSize(RulerImageWidth(), height);
  FImages.NumbersFrom = -1;
  if (gauge.Empty() || cw <= 0 || range <= 0) return;
  Fill(gauge, FRuler->BkColor());
  TCanvas& canvas = gauge.Canvas();
  canvas.Pen().SetColor(FRuler->Color());
  canvas.Pen().SetWidth(1);
  for (int b = 0; b < range; ++b) {
    // The gauge boundary full height, its middle half, the other columns short.
    const int y0 = b == 0 ? 0 : b == range / 2 ? 3 : 6;
    canvas.MoveTo(b * cw, y0);
    canvas.LineTo(b * cw, height - 1);
  }
  const int g = range * cw;
  if (FRuler->Edge()) {
    canvas.Draw(0, height - 2, FImages.RulerEdge);
  } else {
    canvas.MoveTo(0, height - 1);
    canvas.LineTo(g, height - 1);
  }
  for (int x = g; x < gauge.Width(); x += g)
    canvas.BitBlt(Bounds(x, 0, std::min(g, gauge.Width() - x), height), gauge, {0, 0}, SRCCOPY);
}

// A whole number of gauges wider than the screen, so that a horizontal
// scroll needs no new ticks.
int TEditor::RulerImageWidth() {
  const int gauge = FRuler->GaugeRange() * FGeometry.ColWidth();
  if (gauge <= 0) return 0;
  return gauge * (ScreenWidth() / gauge + 2);
}

}  // namespace tarn
