// TEditorScreen::Update and the two operations it repaints with: the rows a
// change touched are invalidated and painted at once, the rows below are
// moved by a window scroll, and the left bar's numbers that moved are
// renumbered.
#include "editor/control/view/editor_screen.h"

#include <algorithm>
#include <cstdlib>

#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"

namespace tarn {

void TEditorScreen::Update() {
  TEditor& editor = Editor();
  const TEditorScreenStrings& rows = *editor.Rows();
  if (!rows.Changed() || !editor.HandleAllocated()) return;
  const int s = rows.ChangeFirstRow();
  const int o = rows.ChangeOldRows();
  const int n = rows.ChangeNewRows();
  const int k = rows.ChangeReparsed();
  const int d = n - o;
  const int visible = editor.VisibleRows();
  if (visible < std::abs(d)) {
    editor.InvalidateRect(Rect(0, editor.TextTop(), editor.ClientWidth(), editor.ClientHeight()),
                          false);
    editor.Update();
    return;
  }
  // The end of everything that looks different: the new rows and those
  // whose tokenizer state was recomputed.
  const int e = s + n + std::max(0, k - n);
  const bool pastEnd = e > editor.RowCount() - 1;
  if (d == 0) {
    editor.InvalidateRows(s, pastEnd ? e : e - 1);
  } else {
    editor.InvalidateRows(s, e - 1);
    editor.ScrollRows(e, d);
    if (pastEnd) editor.InvalidateRows(e, e);
  }
  const TEditorLeftbar& leftbar = editor.Leftbar();
  if (!leftbar.Visible() || !leftbar.ShowNumber()) return;
  // Row numbers belong to screen positions: only the end of the text needs
  // them again. Line numbers below a change all move, also when the change
  // lies above the view.
  const bool renumber = leftbar.ShowNumberMode() == nmLine ||
                        (d != 0 && editor.TopRow() + visible >= editor.RowCount());
  if (renumber) editor.InvalidateLeftbar(e, std::max(s, editor.TopRow()) + visible);
}

void TEditor::InvalidateRows(int R1, int R2) {
  if (!HandleAllocated()) return;
  const int first = std::max(std::min(R1, R2), FTopRow);
  const int last = std::min(std::max(R1, R2), FTopRow + FGeometry.VisibleRows());
  if (first > last) return;
  const int top = TextTop() + (first - FTopRow) * RowHeight();
  // The selection's rows and the underline reach one pixel below the font.
  const int bottom = TextTop() + (last - FTopRow) * RowHeight() + FGeometry.FontHeight() +
                     FMargin->UnderlineHeight;
  InvalidateRect(Rect(0, top, ClientWidth(), bottom), false);
  Update();
}

void TEditor::ScrollRows(int FromRow, int Delta) {
  if (!HandleAllocated()) return;
  const int visible = FGeometry.VisibleRows();
  const int b = std::min(std::max(FTopRow, FromRow), FTopRow + visible);
  const int delta = std::clamp(Delta, -(visible + 1), visible + 1);
  auto caret = CaretHidden(*this);
  auto underline = UnderlineHidden(*this);
  const int top = TextTop() + (b - FTopRow) * RowHeight();
  ScrollText(0, delta * RowHeight(), Rect(TextLeft(), top, ClientWidth(), ClientHeight()));
}

}  // namespace tarn
