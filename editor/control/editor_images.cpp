// TEditor: the nine off-screen images of the ruler, the left bar and the
// corner. The images themselves exist from construction to destruction;
// what is drawn into them, and their painting on the screen, is the ruler
// and left-bar piece's, whose operations are the hooks below: until it
// lands they draw nothing.
#include "editor/control/editor.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

void TEditor::CreateImages() {
  for (auto* image : {&FLeftbarEdgeImage, &FCornerImage, &FRulerImage, &FRulerDigits, &FDigitFont,
                      &FRulerEdgeImage, &FRulerGauge, &FRulerMarkImage, &FRulerMarkDigits})
    *image = std::make_unique<TBitmap>();
  FDigitHeight = 9;
  FDigitWidth = 5;
  CreateDigitFont();
  CreateRulerEdge();
}

void TEditor::FreeImages() {
  for (auto* image : {&FLeftbarEdgeImage, &FCornerImage, &FRulerImage, &FRulerDigits, &FDigitFont,
                      &FRulerEdgeImage, &FRulerGauge, &FRulerMarkImage, &FRulerMarkDigits})
    image->reset();
}

void TEditor::UpdateRuler() {
  CalcRulerHeight();
  if (!HandleAllocated()) return;
  CreateRulerDigits();
  DrawRulerGauge();
  SizeRulerImages();
}

// A whole number of gauges wider than the screen, so that a horizontal
// scroll needs no new ticks.
int TEditor::RulerImageWidth() {
  const int gauge = FRuler->GaugeRange() * FColWidth;
  if (gauge <= 0) return 0;
  const int screen = TPlatform::Installed() ? Platform().GetSystemMetrics(SM_CXSCREEN) : 0;
  return gauge * (screen / gauge + 2);
}

// Hooks of the ruler and left-bar piece (digit glyphs, edge strips, gauge,
// numbers, the caret-column mark, the left bar's numbers and its resizing).
void TEditor::CreateDigitFont() {}
void TEditor::CreateRulerEdge() {}
void TEditor::CreateRulerDigits() {}
void TEditor::CreateLeftbarEdge() {}
void TEditor::UpdateCornerImage() {}
void TEditor::SizeRulerImages() {}
void TEditor::DrawRulerGauge() {}
void TEditor::DrawRulerNumbers() {}
void TEditor::DrawRulerMark(int) {}
void TEditor::EraseRulerMark(int) {}
void TEditor::PaintRuler() {}
void TEditor::PaintLeftbar(int, int) {}
void TEditor::InvalidateLeftbar(int, int) {}
void TEditor::ScrollLeftbarWidth(int, int) {}

}  // namespace tarn
