// TEditor: WM_VSCROLL and WM_HSCROLL. Each request code asks for a change of
// TopRow or TopCol, which is limited to the bar's range and carried out by
// SetTopRow or SetTopCol; with Caret.LockScroll the caret follows a vertical
// scroll so that it keeps its place on the screen.
#include <algorithm>

#include "editor/control/editor.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

// Value limited to Low .. High, Low winning when the range is empty (a
// single visible row leaves MaxTopRow below RowCount, where TopRow may stand).
int Limit(int Value, int Low, int High) {
  return std::max(Low, std::min(Value, High));
}

}  // namespace

void TEditor::HandleScroll(TMessage& Message, int Bar) {
  const int code = LoWord(Message.WParam);
  if (Bar == SB_VERT)
    ScrollVertBy(code);
  else
    // The message carries only 16 bits of the thumb; the horizontal range
    // (at most 1000 + VisibleCols div 2) fits in them.
    ScrollHorzBy(code, HiWord(Message.WParam));
  Message.Result = 0;
}

void TEditor::ScrollVertBy(int Code) {
  const int maxTop = FGeometry.MaxTopRow();
  int a = 0;
  switch (Code) {
    case SB_LINEUP:
      a = -1;
      break;
    case SB_LINEDOWN:
      a = 1;
      break;
    case SB_PAGEUP:
      a = std::min(-1, -FGeometry.VisibleRows());
      break;
    case SB_PAGEDOWN:
      a = std::max(1, FGeometry.VisibleRows());
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // The message's 16 bits would cut a long text's thumb short: the
      // bar's 32-bit tracking position instead.
      TScrollInfo info;
      info.fMask = SIF_TRACKPOS;
      if (!GetScrollInfo(SB_VERT, info)) return;
      a = info.nTrackPos - FTopRow;
      break;
    }
    case SB_TOP:
      a = -FTopRow;
      break;
    case SB_BOTTOM:
      a = maxTop - FTopRow;
      break;
    default:
      return;  // SB_ENDSCROLL and anything else
  }
  a = Limit(a, -FTopRow, maxTop - FTopRow);
  if (a == 0) return;
  SetTopRow(FTopRow + a);
  if (FCaret->LockScroll) SetRow(FRow + a);
}

void TEditor::ScrollHorzBy(int Code, int ThumbPos) {
  const int right = FGeometry.VisibleCols() / 2 + FGeometry.MaxCols();
  int a = 0;
  switch (Code) {
    case SB_LINELEFT:
      a = -1;
      break;
    case SB_LINERIGHT:
      a = 1;
      break;
    case SB_PAGELEFT:
      a = std::min(-1, -FGeometry.VisibleCols());
      break;
    case SB_PAGERIGHT:
      a = std::max(1, FGeometry.VisibleCols());
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      a = ThumbPos - FTopCol;
      break;
    case SB_LEFT:
      a = -FTopCol;
      break;
    case SB_RIGHT:
      a = right - FTopCol;
      break;
    default:
      return;
  }
  a = Limit(a, -FTopCol, right - FTopCol);
  // SetTopCol limits further (TopCol stops at 1000 - VisibleCols div 2);
  // the caret stays where it is.
  if (a != 0) SetTopCol(FTopCol + a);
}

}  // namespace tarn
