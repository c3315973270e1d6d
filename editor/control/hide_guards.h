// Scopes that hide the caret or the caret-row underline of an editor and
// show it again when they end, also when they end by an exception, so the
// nesting counters stay balanced:
//   auto caret = CaretHidden(editor);
#pragma once

#include "platform/portable/finally.h"

namespace tarn {

template <typename TEditorLike>
[[nodiscard]] auto CaretHidden(TEditorLike& Editor) {
  Editor.HideCaret();
  return TFinally([&Editor] { Editor.ShowCaret(); });
}

template <typename TEditorLike>
[[nodiscard]] auto UnderlineHidden(TEditorLike& Editor) {
  Editor.HideUnderline();
  return TFinally([&Editor] { Editor.ShowUnderline(); });
}

}  // namespace tarn
