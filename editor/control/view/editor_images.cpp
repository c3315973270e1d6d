// TEditor: the off-screen images of the ruler, the left bar and the corner
// (TEditorImages, which exist as long as the editor). What is drawn into
// them, and their painting on the screen, is the ruler and left-bar
// piece's, whose operations are the hooks below: until it lands they draw
// nothing.
#include "editor/control/editor.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

void TEditor::CreateImages() {
  CreateDigitFont();
  CreateRulerEdge();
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
  const int gauge = FRuler->GaugeRange() * FGeometry.ColWidth();
  if (gauge <= 0) return 0;
  const int screen = TPlatform::Installed() ? Platform().GetSystemMetrics(SM_CXSCREEN) : 0;
  return gauge * (screen / gauge + 2);
}

// Hooks of the ruler and left-bar piece (digit glyphs, edge strips, gauge,
// the caret-column mark and the left bar's resizing).
void TEditor::CreateDigitFont() {}
void TEditor::CreateRulerEdge() {}
void TEditor::CreateRulerDigits() {}
void TEditor::CreateLeftbarEdge() {}
void TEditor::UpdateCornerImage() {}
void TEditor::SizeRulerImages() {}
void TEditor::DrawRulerGauge() {}
void TEditor::DrawRulerMark(int) {}
void TEditor::EraseRulerMark(int) {}
void TEditor::ScrollLeftbarWidth(int, int) {}

}  // namespace tarn
