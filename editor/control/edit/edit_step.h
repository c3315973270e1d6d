// TEditStep: one change of the text as every edit makes it. Rows First ...
// Last are replaced by Text (the rows' new texts, CR LF after each row that
// keeps a line break), and the caret goes Offset characters after the start
// of row Anchor, a row the re-wrap cannot move. The document records the
// replacement as one undo step.
#pragma once

#include <string>

namespace tarn {

struct TEditStep {
  int First = 0;
  int Last = 0;
  int Anchor = 0;
  int Offset = 0;
  std::string Text;
  // The number of logical lines may change: the caret-row underline is
  // hidden around the replacement as well as the caret.
  bool LinesChange = false;
  // Where the caret stands when Offset leads past its row's text (a box's
  // left column right of a short row): the caret's row found by Offset and
  // this column. -1: the place Offset gives.
  int Col = -1;
};

}  // namespace tarn
