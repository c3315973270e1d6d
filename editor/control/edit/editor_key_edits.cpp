// TEditor: the text changes of the Backspace, Delete, Enter and Tab keys:
// deleting a character, joining and splitting lines, automatic indentation
// and un-indentation. The keyboard handling decides when they run.
#include <algorithm>

#include "editor/control/edit/edit_step.h"
#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "editor/text/dbcs_text.h"
#include "editor/text/row_cells.h"

namespace tarn {
namespace {

char CodeIn(const std::string& Map, int Col) {
  return Col >= 0 && Col < static_cast<int>(Map.size()) ? Map[static_cast<size_t>(Col)] : '\0';
}

}  // namespace

void TEditor::BackspaceEdit() {
  if (FReadOnly) return;
  if (Selected()) {
    DeleteSelection();
    return;
  }
  if (RowCount() == 0) {
    SetCol(FCol - 1);
    return;
  }
  const int r = FRow, col = FCol;
  const std::string row = RowString(r);
  const int length = static_cast<int>(row.size());
  const int c = ColToIndex(r, col);
  const std::string map = CellMap(r);
  const int width = static_cast<int>(map.size());
  if (c >= 1) {
    const int b = LeadingBlankWidth(row);
    const bool unindent = FCaret->BackSpaceUnIndent && (b == -1 || b == width || col == b);
    if (!unindent) {
      if (c > length) {
        SetCol(col - 1);
        return;
      }
      // The character before the caret; the tab whose fill the caret is in.
      int start = c - 1;
      int bytes = 1;
      if (CodeIn(map, col) == ccTabFill)
        start = c;
      else if (CodeIn(map, col - 1) == ccRightHalf) {
        start = c - 2;
        bytes = 2;
      }
      TEditStep step;
      step.First = step.Last = r;
      step.Anchor = EditAnchor(r);
      step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(r)).Value() + start;
      step.Text = row.substr(0, static_cast<size_t>(start)) +
                  row.substr(static_cast<size_t>(start + bytes));
      FRows->AppendRowBreak(r, step.Text);
      ApplyEdit(step);
      return;
    }
    // Back to the indentation of the nearest row above that is indented less.
    // The place after the last line break starts a line of its own.
    const int f = r >= RowCount() ? r : FRows->FirstRowOfLine(r);
    int g = 0;
    for (int p = r - 1; p >= 0; --p) {
      g = std::max(0, LeadingBlankWidth(ExpandedRow(p)));
      const bool pass = p > f ? (g == 0 || g >= col) : g >= col;
      if (!pass || p == 0) break;
    }
    const int n = r == 0 || g >= col ? 0 : g;
    if (n >= width) {
      SetCol(n);
      return;
    }
    // The characters before column n, one that straddles it cut into spaces.
    const TRowCells cells = FRows->RowCells(TDisplayRow(r), FCellMapper, FCaret->TabSpaceCount());
    const int from = cells.CharStart(TColumn(n), false).Value();
    std::string text = row.substr(0, static_cast<size_t>(ColToIndex(r, from)));
    text.append(static_cast<size_t>(n - from), ' ');
    if (CodeIn(map, col) == ccTabFill) {
      int end = col;
      while (CodeIn(map, end) == ccTabFill) ++end;
      text.append(static_cast<size_t>(end - col), ' ');
      text += row.substr(static_cast<size_t>(c) + 1);
    } else if (c < length) {
      text += row.substr(static_cast<size_t>(c));
    }
    TEditStep step;
    step.First = step.Last = r;
    step.Anchor = EditAnchor(r);
    // The caret goes to column n: the kept head and its spaces.
    step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(r)).Value() +
                  ColToIndex(r, from) + (n - from);
    FRows->AppendRowBreak(r, text);
    step.Text = std::move(text);
    ApplyEdit(step);
    return;
  }
  if (r == 0) return;
  // At the row's start: join with the row above, or off a wrapped row its
  // last character.
  const int p = r - 1;
  std::string kept = RowString(p);
  if (RowEnd(p) == ekWrapped && !kept.empty()) {
    const std::string above = CellMap(p);
    kept.resize(kept.size() -
                (CodeIn(above, static_cast<int>(above.size()) - 1) == ccRightHalf ? 2 : 1));
  }
  TEditStep step;
  step.First = p;
  step.Last = r;
  step.Anchor = std::max(FRows->FirstRowOfLine(p), r - 2);
  step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(p)).Value() +
                static_cast<int>(kept.size());
  step.Text = kept + row;
  FRows->AppendRowBreak(r, step.Text);
  step.LinesChange = true;
  ApplyEdit(step);
}

void TEditor::DeleteEdit() {
  if (FReadOnly) return;
  if (Selected()) {
    DeleteSelection();
    return;
  }
  const int r = FRow, count = RowCount();
  if (r >= count) return;
  const std::string row = RowString(r);
  const int length = static_cast<int>(row.size());
  const std::string map = CellMap(r);
  const int c = ColToIndex(r, FCol);
  TEditStep step;
  step.First = step.Last = r;
  step.Anchor = EditAnchor(r);
  const int rowsBefore = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(r)).Value();
  if (c < length) {
    // On a tab's fill the tab itself goes; a double-byte character whole.
    const int bytes = CodeIn(map, FCol) == ccLeftHalf ? 2 : 1;
    step.Offset = rowsBefore + c;
    step.Text = row.substr(0, static_cast<size_t>(c)) + row.substr(static_cast<size_t>(c + bytes));
    FRows->AppendRowBreak(r, step.Text);
    ApplyEdit(step);
    return;
  }
  if (RowEnd(r) == ekEndOfText) return;
  // At or past the row's end: the next row joins, the gap filled with spaces.
  step.Text = row;
  step.Text.append(static_cast<size_t>(c - length), ' ');
  if (r + 1 < count) {
    step.Last = r + 1;
    step.Text += RowString(r + 1);
    FRows->AppendRowBreak(r + 1, step.Text);
  }
  step.Offset = rowsBefore + c;
  step.LinesChange = true;
  ApplyEdit(step);
}

void TEditor::EnterEdit() {
  if (FReadOnly) return;
  if (Selected()) DeleteSelection();
  const int count = RowCount();
  const int r = FRow, col = FCol;
  if (r >= count) {
    TEditStep step;
    step.First = step.Last = count;
    step.Anchor = count;
    step.Offset = 2;
    step.Text = "\r\n";
    step.LinesChange = true;
    ApplyEdit(step);
    return;
  }
  if (FOverwriteMode) {
    SetRow(r + 1);
    SetCol(0);
    return;
  }
  const int f = FRows->FirstRowOfLine(r);
  const std::string row = RowString(r);
  int d = 0;
  if (FCaret->AutoIndent) {
    const int e = LeadingBlankWidth(ExpandedRow(f));
    if (e >= 1) {
      d = r == f && col < e ? col : e;
    } else if (FCaret->PrevSpaceIndent && r == f && row.empty()) {
      // The nearest earlier logical line with text.
      for (int p = r - 1; p >= 0; --p) {
        if (p > 0 && RowEnd(p - 1) != ekLineBreak) continue;
        if (RowString(p).empty()) continue;
        d = std::max(0, LeadingBlankWidth(ExpandedRow(p)));
        break;
      }
    }
  }
  const int tab = std::max(1, FCaret->TabSpaceCount());
  std::string indent;
  if (FCaret->TabIndent)
    indent = std::string(static_cast<size_t>(d / tab), '\t') +
             std::string(static_cast<size_t>(d % tab), ' ');
  else
    indent.assign(static_cast<size_t>(d), ' ');
  // Past the row's end the split is at the end: no virtual spaces carried.
  const int c = std::min(static_cast<int>(row.size()), ColToIndex(r, col));
  TEditStep step;
  step.First = step.Last = r;
  step.Anchor = f;
  step.Offset = FRows->OffsetOfRows(TDisplayRow(f), TDisplayRow(r)).Value() + c +
                static_cast<int>(indent.size()) + 2;
  step.Text =
      row.substr(0, static_cast<size_t>(c)) + "\r\n" + indent + row.substr(static_cast<size_t>(c));
  FRows->AppendRowBreak(r, step.Text);
  step.LinesChange = true;
  ApplyEdit(step);
}

void TEditor::TabEdit() {
  if (FReadOnly || !WantTabs) return;
  const int tab = std::max(1, FCaret->TabSpaceCount());
  int w = tab - FCol % tab;
  if (FRows->WordWrap()) {
    const int wrap = std::max(1, FRows->WrapOption().WrapByte());
    w = std::min(w, wrap - FCol % wrap);
  }
  if (FOverwriteMode)
    SetCol(FCol + w);
  else if (FCaret->SoftTab)
    InsertTypedText(std::string(static_cast<size_t>(w), ' '));
  else
    InsertTypedText("\t");
}

}  // namespace tarn
