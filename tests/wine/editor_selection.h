// A selection made on an editor as the keyboard makes it: the caret to the
// anchor, the selection started, the caret to the other end.
#pragma once

#include "editor/control/editor.h"

namespace tarn::testing {

inline void Select(TEditor& Editor, int R1, int C1, int R2, int C2) {
  Editor.SetRowCol(R1, C1);
  Editor.StartSelection();
  Editor.SetRowCol(R2, C2);
  Editor.UpdateSelection();
}

}  // namespace tarn::testing
