// Editors made on the demand of a test on a real form, each 400 x 200 with
// its text and nothing to undo, for tests of what passes between editors.
#pragma once

#include <memory>
#include <string>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "wine/editor_selection.h"
#include "wine/win32_test.h"

namespace tarn::testing {

class EditorsOnForm : public Win32Test {
 protected:
  std::unique_ptr<TEditor> NewEditor(const std::string& Text) {
    auto editor = std::make_unique<TEditor>();
    editor->SetBounds(10, 10, 400, 200);
    editor->SetParent(&Form);
    editor->Rows()->Clear();
    if (!Text.empty()) editor->Rows()->ReplaceRows(0, 0, Text);
    editor->Rows()->UndoObj().Clear();
    Win32.ProcessMessages();
    return editor;
  }
  static std::string Text(TEditor& Editor) { return Editor.Rows()->DocumentText(); }
};

}  // namespace tarn::testing
