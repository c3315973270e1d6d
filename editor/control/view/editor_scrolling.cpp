// TEditor: the two scrolling primitives every scroll goes through, and the
// window scroll that moves the pixels.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "platform/portable/messages.h"

namespace tarn {

void TEditor::SetTopRow(int Value) {
  if (!HandleAllocated()) return;
  auto caret = CaretHidden(*this);
  auto underline = UnderlineHidden(*this);
  const int top = std::max(0, std::min(Value, RowCount()));
  // Scrolling by more than a screen only repaints it.
  const int limit = FGeometry.VisibleRows() + 1;
  const int d = std::clamp(FTopRow - top, -limit, limit);
  FTopRow = top;
  if (d == 0) return;
  // The left bar moves with the text.
  ScrollText(0, d * RowHeight(), Rect(0, TextTop(), ClientWidth(), ClientHeight()));
  SetScrollPos(SB_VERT, FTopRow, true);
  ImeFollowsCaret();
  DoTopRowChange();
}

void TEditor::SetTopCol(int Value) {
  if (!HandleAllocated()) return;
  if (FRuler->Visible()) EraseRulerMark(FCol);
  auto caret = CaretHidden(*this);
  const int left = FGeometry.LimitTopCol(Value);
  const int d = (FTopCol - left) * FGeometry.ColWidth();
  FTopCol = left;
  if (d == 0) {
    // Nothing moved (a line right at the right end): the mark comes back.
    if (FRuler->Visible()) DrawRulerMark(FCol);
    return;
  }
  // The ruler moves with the text.
  ScrollText(d, 0, Rect(TextLeft(), 0, ClientWidth(), ClientHeight()));
  SetScrollPos(SB_HORZ, FTopCol, true);
  ImeFollowsCaret();
  DoTopColChange();
}

void TEditor::ScrollText(int DX, int DY, const TRect& Clip) {
  if (!HandleAllocated()) return;
  auto underline = UnderlineHidden(*this);
  FGeometry.ScrollHorz(DX);
  // The uncovered part is invalidated without erasing and painted at once.
  ScrollWindowEx(DX, DY, nullptr, &Clip, SW_INVALIDATE);
  Update();
}

void TEditor::DoTopColChange() {
  Fire(OnTopColChange, this);
}

void TEditor::DoTopRowChange() {
  Fire(OnTopRowChange, this);
}

}  // namespace tarn
