// Scopes that hide the caret or the caret-row underline of an editor and
// show it again when they end, also when they end by an exception, so the
// nesting counters stay balanced:
//   auto caret = CaretHidden(editor);
#pragma once

#include "editor/model/document_editor.h"
#include "platform/portable/finally.h"

namespace tarn {

[[nodiscard]] inline auto CaretHidden(TDocumentEditor& Editor) {
  Editor.HideCaret();
  return TFinally([&Editor] { Editor.ShowCaret(); });
}

[[nodiscard]] inline auto UnderlineHidden(TDocumentEditor& Editor) {
  Editor.HideUnderline();
  return TFinally([&Editor] { Editor.ShowUnderline(); });
}

}  // namespace tarn
