// TEditor: the text operations: typing (insert and overwrite), replacing
// and deleting the selection.
#include <algorithm>

#include "editor/control/edit/edit_step.h"
#include "editor/control/edit/line_breaks.h"
#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"

namespace tarn {
namespace {

// The rows joined into one replacement, CR LF after each that keeps a line break.
std::string JoinRows(const std::vector<TRemainderRow>& Rows) {
  std::string text;
  for (const TRemainderRow& row : Rows) {
    text += row.Text;
    if (row.End == ekLineBreak) text += "\r\n";
  }
  return text;
}

// Text with spaces added up to Length bytes.
void FillTo(std::string& Text, int Length) {
  if (static_cast<int>(Text.size()) < Length)
    Text.append(static_cast<size_t>(Length) - Text.size(), ' ');
}

}  // namespace

void TEditor::ReplaceSelected(const std::string& S) {
  std::vector<TRemainderRow> rows = RemainderRows();
  TRemainderRow& first = rows.front();
  // A box right of a short first row: the row is filled up to the box.
  FillTo(first.Text, first.Insert);
  first.Text.insert(static_cast<size_t>(first.Insert), S);
  TEditStep step;
  step.First = FSel.StartRow;
  step.Last = FSel.EndRow;
  step.Anchor = EditAnchor(step.First);
  step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(FSel.Rect.Top)).Value() +
                first.Insert + static_cast<int>(S.size());
  step.Text = JoinRows(rows);
  step.LinesChange = FSel.StartRow != FSel.EndRow || HasLineBreak(S);
  CancelSelection();
  // Without a window too: the selection's rows are about to change.
  EndSelection();
  ApplyEdit(step);
}

void TEditor::InsertTypedText(const std::string& S) {
  if (S.empty() || FReadOnly) return;
  const std::string s = WithCrLf(S);
  if (Selected()) {
    ReplaceSelected(s);
    return;
  }
  const int r = FRow, col = FCol;
  std::string row = RowString(r);
  const int length = static_cast<int>(row.size());
  const int c = ColToIndex(r, col);
  TEditStep step;
  step.First = step.Last = r;
  if (c >= length) {
    FillTo(row, c);
    row += s;
  } else if (FOverwriteMode) {
    // The typed text covers w columns from the row's start; a wrapped row
    // too short for them joins the next one into the edit.
    int w = col + static_cast<int>(s.size());
    int last = r;
    while (w > RowWidth(last) && RowEnd(last) == ekWrapped) {
      w -= RowWidth(last);
      ++last;
    }
    std::string tail;
    const std::string lastRow = RowString(last);
    const std::string map = CellMap(last);
    if (w < static_cast<int>(map.size())) {
      const int at = ColToIndex(last, w);
      // The second half of a double-byte character left over becomes a space.
      if (map[static_cast<size_t>(w)] == ccRightHalf)
        tail = " " + lastRow.substr(static_cast<size_t>(at) + 1);
      else
        tail = lastRow.substr(static_cast<size_t>(at));
    }
    row = row.substr(0, static_cast<size_t>(c)) + s + tail;
    step.Last = last;
  } else {
    row.insert(static_cast<size_t>(c), s);
  }
  FRows->AppendRowBreak(step.Last, row);
  step.Anchor = EditAnchor(r);
  step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(r)).Value() + c +
                static_cast<int>(s.size());
  step.Text = std::move(row);
  step.LinesChange = HasLineBreak(s);
  ApplyEdit(step);
}

void TEditor::ReplaceSelection(const std::string& T) {
  if (FReadOnly) return;
  if (T.empty()) {
    if (Selected()) DeleteSelection();
    return;
  }
  std::string t = WithCrLf(T);
  if (Selected()) {
    ReplaceSelected(t);
    return;
  }
  const int r = FRow;
  const std::string row = RowString(r);
  const int c = ColToIndex(r, FCol);
  const int length = static_cast<int>(t.size());
  std::string text;
  if (c == 0) {
    // At the row's start the new text leads: it is not copied.
    text = std::move(t);
    text += row;
  } else {
    text = row.substr(0, std::min(row.size(), static_cast<size_t>(c)));
    FillTo(text, c);
    text += t;
    if (c < static_cast<int>(row.size())) text += row.substr(static_cast<size_t>(c));
  }
  FRows->AppendRowBreak(r, text);
  TEditStep step;
  step.First = step.Last = r;
  step.Anchor = EditAnchor(r);
  step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(r)).Value() + c + length;
  // The inserted text lies in the row's new text from c on.
  step.LinesChange = HasLineBreak(std::string_view(text).substr(static_cast<size_t>(c), length));
  step.Text = std::move(text);
  ApplyEdit(step);
}

void TEditor::DeleteSelection() {
  if (!Selected() || !HandleAllocated() || FReadOnly) return;
  const std::vector<TRemainderRow> rows = RemainderRows();
  const int top = FSel.Rect.Top;
  const int insert = rows.front().Insert;
  const int topLength = static_cast<int>(RowString(top).size());
  TEditStep step;
  step.First = FSel.StartRow;
  step.Last = std::min(FSel.EndRow, std::max(0, RowCount() - 1));
  step.Anchor = EditAnchor(step.First);
  step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(top)).Value() +
                std::min(insert, topLength);
  // A box right of its first row's text: the caret stays on that row, at the box.
  if (insert > topLength) step.Col = FSel.Rect.Left;
  step.Text = JoinRows(rows);
  step.LinesChange = FSel.StartRow != FSel.EndRow;
  CancelSelection();
  ApplyEdit(step);
}

}  // namespace tarn
