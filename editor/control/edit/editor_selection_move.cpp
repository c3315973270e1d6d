// TEditor: moving or copying the selected text to another place, as a drop
// of a dragged selection does. A move replaces every row from the selection
// to the drop point in one edit step, so it is one undo step.
#include <algorithm>

#include "editor/control/edit/edit_step.h"
#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"

namespace tarn {

bool TEditor::CanMoveSelection() const {
  return !FReadOnly && Selected() && SelectionMode() == smNormal && FCaret->SelMove;
}

void TEditor::CopySelectionTo(int ARow, int ACol) {
  if (!CanMoveSelection() || IsInSelection(ARow, ACol)) {
    CancelSelection();
    return;
  }
  const std::string text = SelText();
  CancelSelection();
  SetRowCol(ARow, ACol);
  ReplaceSelection(text);
}

void TEditor::MoveSelectionTo(int ARow, int ACol) {
  if (!CanMoveSelection() || IsInSelection(ARow, ACol)) {
    CancelSelection();
    return;
  }
  const std::string s = SelText();
  const int sr = FSel.StartRow, s0 = FSel.StartIndex, er = FSel.EndRow, e0 = FSel.EndIndex;
  const int sc = FSel.Rect.Left;
  const int dr = ARow, dc = ACol;
  auto slice = [](const std::string& Row, int From, int To) {
    From = std::clamp(From, 0, static_cast<int>(Row.size()));
    To = std::clamp(To, From, static_cast<int>(Row.size()));
    return Row.substr(static_cast<size_t>(From), static_cast<size_t>(To - From));
  };
  auto withBreak = [this](int Row, std::string Text) {
    FRows->AppendRowBreak(Row, Text);
    return Text;
  };
  auto filled = [](std::string Text, int Length) {
    if (static_cast<int>(Text.size()) < Length)
      Text.append(static_cast<size_t>(Length) - Text.size(), ' ');
    return Text;
  };
  const std::string drop = RowString(dr);
  const int d = ColToIndex(dr, dc);
  // The drop row before and after the drop point; the start row before the
  // selection and the end row after it.
  const std::string P = filled(slice(drop, 0, d), d);
  const std::string R = withBreak(dr, slice(drop, d, static_cast<int>(drop.size())));
  const std::string H = slice(RowString(sr), 0, s0);
  const std::string endRow = RowString(er);
  const std::string T = withBreak(er, slice(endRow, e0 + 1, static_cast<int>(endRow.size())));
  auto rows = [this, &withBreak](int From, int To) {
    std::string text;
    for (int r = From; r <= To; ++r) text += withBreak(r, RowString(r));
    return text;
  };
  TEditStep step;
  std::string head;  // the replacement up to the end of S
  std::string tail;
  if (dr < sr) {
    step.First = dr;
    step.Last = er;
    head = P + s;
    tail = R + rows(dr + 1, sr - 1) + H + T;
  } else if (dr == sr && dc < sc) {
    step.First = sr;
    step.Last = er;
    head = P + s;
    tail = slice(drop, d, s0) + T;
  } else if (dr > er) {
    step.First = sr;
    step.Last = dr;
    head = H + T + rows(er + 1, dr - 1) + P + s;
    tail = R;
  } else {
    // On the end row right of the selection.
    step.First = sr;
    step.Last = er;
    head = H + filled(slice(endRow, e0 + 1, d), d - (e0 + 1)) + s;
    tail = R;
  }
  step.Anchor = EditAnchor(step.First);
  step.Offset = FRows->OffsetOfRows(TDisplayRow(step.Anchor), TDisplayRow(step.First)).Value() +
                static_cast<int>(head.size());
  step.Text = head + tail;
  step.LinesChange = step.First != step.Last || s.find('\r') != std::string::npos;
  CancelSelection();
  ApplyEdit(step);
}

}  // namespace tarn
