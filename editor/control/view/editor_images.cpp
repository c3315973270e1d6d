// TEditor: the off-screen images of the ruler, the left bar and the corner
// (TEditorImages, which exist as long as the editor): what every editor
// draws into them from the start, and the ruler's rebuild. The images
// themselves are drawn in ruler_images.cpp, leftbar_paint.cpp and
// corner_image.cpp.
#include "editor/control/editor.h"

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

}  // namespace tarn
