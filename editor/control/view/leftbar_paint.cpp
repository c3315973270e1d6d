// TEditor: the left bar: its edge strip, the row or line numbers painted
// beside the rows, their invalidation, and the window scroll when the bar
// grows or shrinks by a digit.
#include <algorithm>
#include <string>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/control/view/screen_metrics.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

// Number right-aligned in Digits characters, padded with spaces or zeros.
std::string NumberText(int Number, int Digits, bool ZeroLead) {
  std::string text = std::to_string(Number);
  if (static_cast<int>(text.size()) < Digits)
    text.insert(0, static_cast<std::size_t>(Digits) - text.size(), ZeroLead ? '0' : ' ');
  return text;
}

// The number row ARow shows, or -1 for a blank row. In line mode Next is the
// line whose number comes next, counted on by each numbered row.
int LeftbarNumber(const TEditor& Editor, int ARow, int& Next) {
  const TEditorLeftbar& bar = Editor.Leftbar();
  if (bar.ShowNumberMode() == nmRow) {
    const int count = Editor.RowCount();
    // Row 0 always, and the empty place after a final line break.
    const bool shown =
        ARow == 0 || ARow < count || (ARow == count && Editor.RowEnd(count - 1) != ekEndOfText);
    return shown ? (bar.ZeroBase() ? ARow : ARow + 1) : -1;
  }
  // A continuation row of a wrapped line is blank.
  if (ARow > 0 && Editor.RowEnd(ARow - 1) != ekLineBreak) return -1;
  return bar.ZeroBase() ? Next++ : ++Next;
}

// In line mode, the line whose number the first numbered row from ARow on shows.
int FirstLeftbarLine(const TEditor& Editor, int ARow) {
  const int count = Editor.RowCount();
  int n = -1;
  if (ARow == 0)
    n = 0;
  else if (ARow < count)
    n = Editor.LineIndexOfRow(ARow);
  else if (ARow == count && Editor.RowEnd(ARow - 1) == ekLineBreak)
    n = Editor.LineIndexOfRow(ARow - 1) + 1;
  // Below a continuation row the first number to show is the next line's.
  if (ARow > 0 && Editor.RowEnd(ARow - 1) != ekLineBreak) ++n;
  return n;
}

}  // namespace

void TEditor::CreateLeftbarEdge() {
  TBitmap& edge = FImages.LeftbarEdge;
  edge.SetSize(2, ScreenHeight());
  if (edge.Empty()) return;
  // The raised look, or a thin separator in the bar's own colours.
  const bool raised = FLeftbar->Edge();
  TCanvas& canvas = edge.Canvas();
  canvas.Brush().SetColor(raised ? clWhite : FLeftbar->BkColor());
  canvas.FillRect(Rect(0, 0, 1, edge.Height()));
  canvas.Brush().SetColor(raised ? clGray : FLeftbar->Color());
  canvas.FillRect(Rect(1, 0, 2, edge.Height()));
}

void TEditor::PaintLeftbar(int AFirst, int ALast) {
  // A hidden bar keeps the width it had: nothing of it may show.
  if (!Showing() || !FLeftbar->Visible()) return;
  TCanvas& canvas = Canvas();
  const int top = TextTop();
  const int h = RowHeight();
  const int right = FGeometry.LeftbarWidth() - 2;
  canvas.Draw(right, top, FImages.LeftbarEdge);
  canvas.Brush().SetColor(FLeftbar->BkColor());
  canvas.Font().Assign(&Font());
  canvas.Font().SetColor(FLeftbar->Color());
  if (!FLeftbar->ShowNumber()) {
    canvas.FillRect(Rect(0, top + (AFirst - FTopRow) * h, right, top + (ALast - FTopRow + 1) * h));
    return;
  }
  const int first = std::max(0, AFirst);
  int next = FLeftbar->ShowNumberMode() == nmLine ? FirstLeftbarLine(*this, first) : 0;
  const int digits = FGeometry.LeftbarDigits();
  for (int r = first; r <= ALast; ++r) {
    const int y = top + (r - FTopRow) * h;
    const TRect row = Rect(0, y, right, y + h);
    const int number = LeftbarNumber(*this, r, next);
    if (number < 0) {
      canvas.FillRect(row);
      continue;
    }
    canvas.ExtTextOutA(FLeftbar->LeftMargin(), y, ETO_OPAQUE | ETO_CLIPPED, &row,
                       NumberText(number, digits, FLeftbar->ZeroLead()), FGeometry.CharSpacing());
  }
}

void TEditor::InvalidateLeftbar(int ARow1, int ARow2) {
  if (!HandleAllocated() || !FLeftbar->Visible()) return;
  const int first = std::max(std::min(ARow1, ARow2), FTopRow);
  const int last = std::min(std::max(ARow1, ARow2), FTopRow + FGeometry.VisibleRows());
  if (first > last) return;
  const int h = RowHeight();
  InvalidateRect(Rect(0, TextTop() + (first - FTopRow) * h, FGeometry.LeftbarWidth(),
                      TextTop() + (last - FTopRow) * h + FGeometry.FontHeight()),
                 false);
  Update();
}

void TEditor::ScrollLeftbarWidth(int OldWidth, int NewWidth) {
  if (!Showing()) return;
  auto caret = CaretHidden(*this);
  // The text moves with the bar's right edge; the bar is painted anew.
  ScrollWindowEx(NewWidth - OldWidth, 0, nullptr, nullptr, SW_INVALIDATE);
  InvalidateRect(Rect(0, 0, NewWidth, Height()), false);
  Update();
}

}  // namespace tarn
