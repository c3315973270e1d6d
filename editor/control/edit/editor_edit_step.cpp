// TEditor: the edit step every change of the text goes through.
#include <algorithm>

#include "editor/control/edit/edit_step.h"
#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"
#include "editor/model/text_limits.h"

namespace tarn {

int TEditor::EditAnchor(int First) const {
  // Re-wrapping can move text into the row before First, but never into a
  // row before First's logical line.
  if (First <= 0) return 0;
  const int first = First >= RowCount() ? First : FRows->FirstRowOfLine(First);
  return std::max(first, First - 1);
}

void TEditor::ApplyEdit(const TEditStep& Step) {
  const int rows = RowCount();
  int count = Step.Last - Step.First + 1;
  if (Step.First >= rows)
    count = 0;
  else if (Step.Last >= rows)
    count = Step.Last - Step.First;
  auto caret = CaretHidden(*this);
  {
    if (Step.LinesChange) HideUnderline();
    TFinally underline([this, &Step] {
      if (Step.LinesChange) ShowUnderline();
    });
    // A step that changes no byte records nothing and leaves Modified alone.
    // The rows' text is only built when its length could match.
    const bool same =
        count > 0 &&
        RangeTextBytes(*FRows, Step.First, count) == static_cast<int64_t>(Step.Text.size()) &&
        FRows->GetRowsText(Step.First, count).Text == Step.Text;
    if (!same && !(count == 0 && Step.Text.empty()))
      FRows->ReplaceRows(Step.First, count, Step.Text);
    CaretFromOffset(Step.Anchor, Step.Offset);
    if (Step.Col >= 0) SetCol(Step.Col);
  }
}

}  // namespace tarn
