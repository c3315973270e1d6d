// TEditor: the marks drawn after a row's text: "[EOF]" at the end of the
// text, the downward arrow of a line break (in the selection's colour on a
// selected break), and the box standing for a NUL byte.
#include <algorithm>
#include <span>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

// The arrow of a line break in the cell at (X, Y): a stem from 6 pixels
// below the top to 4 above the bottom, and a 3-pixel head on either side.
void DrawArrow(TCanvas& Canvas, int X, int Y, int ColWidth, int FontHeight, TColor Color) {
  const int a = X + ColWidth / 2;
  const int h = FontHeight;
  Canvas.Pen().SetColor(Color);
  Canvas.Pen().SetWidth(1);
  Canvas.MoveTo(a, Y + 6);
  Canvas.LineTo(a, Y + h - 4);
  Canvas.LineTo(a + 3, Y + h - 7);
  Canvas.MoveTo(a, Y + h - 4);
  Canvas.LineTo(a - 3, Y + h - 7);
}

}  // namespace

void TEditor::DrawEofMark(int X, int Y) {
  if (!HandleAllocated() || !Showing()) return;
  const int W = ClientWidth();
  const int H = ClientHeight();
  const TRect r = Rect(std::clamp(X, TextLeft(), W), std::clamp(Y, TextTop(), H),
                       std::clamp(X + 6 * FGeometry.ColWidth(), TextLeft(), W),
                       std::clamp(Y + FGeometry.FontHeight(), TextTop(), H));
  auto caret = CaretHidden(*this);
  TCanvas& canvas = Canvas();
  canvas.Font().Assign(&Font());
  canvas.Font().SetColor(FMarks->EofMark().Color());
  canvas.Brush().SetColor(Color());
  canvas.ExtTextOutA(X, Y, ETO_OPAQUE | ETO_CLIPPED, &r, "[EOF]",
                     std::span<const int>(CharSpacing().data(), CharSpacing().size()));
}

void TEditor::DrawRetMark(int X, int Y) {
  if (X < TextLeft() || !HandleAllocated() || !Showing()) return;
  DrawArrow(Canvas(), X, Y, FGeometry.ColWidth(), FGeometry.FontHeight(),
            FMarks->RetMark().Color());
}

void TEditor::DrawSelectedRetMark(int X, int Y) {
  if (X < TextLeft() || !HandleAllocated() || !Showing()) return;
  DrawArrow(Canvas(), X, Y, FGeometry.ColWidth(), FGeometry.FontHeight(),
            FView->Colors().Select().Color());
}

// A one-cell box, a pixel inside the cell's sides, two below its top and
// three above its bottom.
void TEditor::DrawNulMark(int X, int Y) {
  if (X < TextLeft() || !HandleAllocated() || !Showing()) return;
  const int left = X + 1;
  const int right = X + FGeometry.ColWidth() - 2;
  const int top = Y + 2;
  const int bottom = Y + FGeometry.FontHeight() - 3;
  if (right <= left || bottom <= top) return;
  TCanvas& canvas = Canvas();
  canvas.Pen().SetColor(FMarks->RetMark().Color());
  canvas.Pen().SetWidth(1);
  canvas.MoveTo(left, top);
  canvas.LineTo(right, top);
  canvas.LineTo(right, bottom);
  canvas.LineTo(left, bottom);
  canvas.LineTo(left, top);
}

}  // namespace tarn
