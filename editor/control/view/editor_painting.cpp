// TEditor: the entry points of painting that the caret, scrolling and the
// document need now: the caret-row underline and its hide counter, the
// invalidation of a row's text and the drawing events. The text area itself
// (rows, tokens, selection, marks) is the painting piece's; its operations
// are the hooks at the end, which draw nothing until it lands.
#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"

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

// The painting piece fills it: the text rows with their token colours, the
// selection and the marks.
void TEditor::Paint() {}

}  // namespace tarn
