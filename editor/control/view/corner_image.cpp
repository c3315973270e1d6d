// TEditor: the corner, where the left bar and the ruler meet above the first
// row: the editor colour, with the raised look of each bar that has its edge
// carried on into it.
#include "editor/control/editor.h"

namespace tarn {

void TEditor::UpdateCornerImage() {
  if (!HandleAllocated()) return;
  TBitmap& corner = FImages.Corner;
  corner.SetSize(TextLeft(), TextTop());
  if (corner.Empty()) return;
  TCanvas& canvas = corner.Canvas();
  canvas.Brush().SetColor(Color());
  canvas.FillRect(Rect(0, 0, corner.Width(), corner.Height()));
  const bool leftbarEdge = FLeftbar->Visible() && FLeftbar->Edge();
  const int leftbarWidth = FGeometry.LeftbarWidth();
  if (leftbarEdge) {
    canvas.Brush().SetColor(FLeftbar->BkColor());
    canvas.FillRect(Rect(0, 0, leftbarWidth, TextTop()));
    canvas.Draw(leftbarWidth - 2, 0, FImages.LeftbarEdge);
  }
  if (FRuler->Visible() && FRuler->Edge()) {
    const int height = FGeometry.RulerHeight();
    const int x = leftbarEdge ? leftbarWidth : 0;
    canvas.Brush().SetColor(FRuler->BkColor());
    canvas.FillRect(Rect(x, 0, TextLeft(), height));
    if (FImages.RulerEdge.Empty()) CreateRulerEdge();
    canvas.Draw(x - 1, height - 2, FImages.RulerEdge);
  }
}

}  // namespace tarn
