// The editing tests' fixture: a placed, focused editor with a given text,
// its undo history emptied and Modified cleared, and the settings the edits
// read.
#pragma once

#include <memory>
#include <string>

#include "editor/settings/wrap_option.h"
#include "editor_fixture.h"

namespace tarn::test {

const std::string kA = "\x82\xA0";  // あ, a double-byte character
const std::string kI = "\x82\xA2";  // い

struct TEditSettings {
  bool FreeCaret = true;
  bool InTab = false;
  bool Overwrite = false;
  bool AutoIndent = false;
  bool TabIndent = false;
  bool PrevSpaceIndent = false;
  bool BackSpaceUnIndent = false;
  bool SoftTab = false;
  int TabSpaceCount = 4;
  int WrapByte = 0;  // 0: no wrapping
};

class EditTest : public EditorTest {
 protected:
  EditTest() : Editor(TEditor::Create<TTestEditor>()) { PlaceFocused(*Editor, 640, 400); }

  void Apply(const TEditSettings& S) {
    TEditorCaret& caret = Editor->Caret();
    caret.FreeCaret = S.FreeCaret;
    caret.InTab = S.InTab;
    caret.AutoIndent = S.AutoIndent;
    caret.TabIndent = S.TabIndent;
    caret.PrevSpaceIndent = S.PrevSpaceIndent;
    caret.BackSpaceUnIndent = S.BackSpaceUnIndent;
    caret.SoftTab = S.SoftTab;
    caret.SetTabSpaceCount(S.TabSpaceCount);
    Editor->SetOverwriteMode(S.Overwrite);
    if (S.WrapByte > 0) {
      Editor->WrapOption().SetWrapByte(S.WrapByte);
      Editor->SetWordWrap(true);
    }
  }
  // The text, no history, not modified, the caret at (Row, Col).
  void Load(const std::string& Text, int Row = 0, int Col = 0) {
    SetText(*Editor, Text);
    Editor->Rows()->UndoObj().Clear();
    Editor->SetModified(false);
    Editor->SetRowCol(Row, Col);
  }
  std::string Text() const { return Editor->Rows()->DocumentText(); }
  // Selects from (R1, C1) to (R2, C2) as the keyboard does.
  void Select(int R1, int C1, int R2, int C2) {
    Editor->SetRowCol(R1, C1);
    Editor->StartSelection();
    Editor->SetRowCol(R2, C2);
    Editor->UpdateSelection();
  }
  // Undo all steps; the number undone.
  int UndoAll() {
    int n = 0;
    while (Editor->CanUndo() && n < 1000) {
      Editor->Undo();
      ++n;
    }
    return n;
  }
  // Undoing everything takes Steps steps back to Loaded; redoing all of
  // them comes to Final again.
  void ExpectUndoRoundTrip(int Steps, const std::string& Loaded, const std::string& Final) {
    EXPECT_EQ(UndoAll(), Steps);
    EXPECT_EQ(Text(), Loaded);
    while (Editor->CanRedo()) Editor->Redo();
    EXPECT_EQ(Text(), Final);
  }

  std::unique_ptr<TTestEditor> Editor;
};

}  // namespace tarn::test
